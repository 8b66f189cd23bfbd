#include <gtest/gtest.h>

#include <string>

#include "access/access_code.h"

namespace zardi {
namespace {

TEST(AccessCode, OnlyTheExactCodeMatchesItsHash) {
  const std::string code = "Зарди-2026";
  const std::string hash = HashAccessCode(code);
  EXPECT_EQ(hash.find(code), std::string::npos) << "the hash must not hold the code";
  EXPECT_TRUE(AccessCodeMatches(code, hash));
  for (const char* other : {"зарди-2026", "Зарди-2026 ", " Зарди-2026", "Зарди-202", ""}) {
    EXPECT_FALSE(AccessCodeMatches(other, hash)) << '"' << other << '"';
  }
}

TEST(AccessCode, EachHashIsSaltedAndNoHashOpensNothing) {
  const std::string a = HashAccessCode("secret");
  const std::string b = HashAccessCode("secret");
  EXPECT_NE(a, b);
  EXPECT_TRUE(AccessCodeMatches("secret", b));
  EXPECT_FALSE(AccessCodeMatches("", ""));
  EXPECT_FALSE(AccessCodeMatches("secret", ""));
  EXPECT_FALSE(AccessCodeMatches("secret", "secret"));
}

}  // namespace
}  // namespace zardi
