#include "text/ascii.h"

#include <gtest/gtest.h>

#include <string>

namespace zardi {
namespace {

// Only A to Z change: a Windows-1251 capital (А is 0xC0) stays what it is whatever the locale.
TEST(Ascii, LowerChangesTheLatinCapitalsOnly) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const char expected = b >= 'A' && b <= 'Z' ? static_cast<char>(b + ('a' - 'A')) : c;
    EXPECT_EQ(ascii::Lower(c), expected) << b;
  }
  EXPECT_EQ(ascii::Lower(std::string("[GeNeRaL] \xC0\xDF.KOM")), "[general] \xC0\xDF.kom");
  EXPECT_EQ(ascii::Lower(std::string("a\0B", 3)), std::string("a\0b", 3));
}

TEST(Ascii, HexDigitsAreTheDigitsAndAToFInEitherCase) {
  const std::string hex = "0123456789abcdefABCDEF";
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    EXPECT_EQ(ascii::IsHexDigit(c), hex.find(c) != std::string::npos) << b;
  }
}

}  // namespace
}  // namespace zardi
