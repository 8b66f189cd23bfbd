#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "access/access_code.h"
#include "app/access_code_command.h"

namespace zardi {
namespace {

struct Outcome {
  int code = -1;
  std::string stored;  // the hash handed to the settings file, empty when none was
  std::string out;
  std::string err;
};

Outcome SetCode(const std::string& input) {
  Outcome o;
  CliHooks hooks;
  hooks.storeAccessCodeHash = [&o](const std::string& hash, std::ostream&) {
    o.stored = hash;
    return true;
  };
  std::istringstream in(input);
  std::ostringstream out, err;
  o.code = RunSetAccessCodeCommand(hooks, in, false, out, err);
  o.out = out.str();
  o.err = err.str();
  return o;
}

// One line is the code: the line end (either kind) is not part of it, nor what follows.
TEST(SetAccessCode, StoresTheHashOfTheFirstLineOnly) {
  for (const char* input : {"Зарди-2026\n", "Зарди-2026\r\n", "Зарди-2026", "Зарди-2026\nmore\n"}) {
    const Outcome o = SetCode(input);
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_TRUE(AccessCodeMatches("Зарди-2026", o.stored)) << '"' << input << '"';
    EXPECT_EQ(o.out.find("Зарди"), std::string::npos) << "the code is never shown";
  }
}

TEST(SetAccessCode, RefusesWhatTheDialogCannotTakeAndStoresNothing) {
  const struct {
    const char* input;
    const char* says;
  } cases[] = {{"\n", "empty"},
               {"", "empty"},
               {"12345678901234567890\n", "20 characters"},
               {"ЁЁЁЁЁЁЁЁЁЁЁЁЁЁЁЁЁЁЁЁ\n", "20 characters"}};
  for (const auto& c : cases) {
    const Outcome o = SetCode(c.input);
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.stored, "");
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
  }
  // Nineteen characters, Cyrillic ones too, are the most the dialog admits: taken.
  EXPECT_EQ(SetCode("ЁЁЁЁЁЁЁЁЁЁЁЁЁЁЁЁЁЁЁ\n").code, 0);
}

TEST(SetAccessCode, AFailedWriteIsAFailure) {
  CliHooks hooks;
  hooks.storeAccessCodeHash = [](const std::string&, std::ostream& err) {
    err << "zardi-ticket: cannot write the settings file x\n";
    return false;
  };
  std::istringstream in("code\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunSetAccessCodeCommand(hooks, in, false, out, err), 1);
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace zardi
