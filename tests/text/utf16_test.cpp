#include "text/utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace zardi {
namespace {

// A text in both forms: Latin, Cyrillic, a character beyond 16 bits (two units, one character).
struct Pair {
  const char* name;
  std::string utf8;
  std::u16string units;
};

TEST(Utf16, ConvertsBothWaysAndCountsUnitsAgainstCharacters) {
  const Pair pairs[] = {
      {"empty", "", u""},
      {"latin", "abc", u"abc"},
      {"cyrillic", "Ясно", u"Ясно"},
      {"beyond 16 bits", "a\xF0\x9F\x98\x80z", u"a\U0001F600z"},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(utf16::FromUtf8(p.utf8), p.units);
    EXPECT_EQ(utf16::ToUtf8(p.units), p.utf8);
  }
  const std::string text = "a\xF0\x9F\x98\x80z";
  EXPECT_EQ(utf16::UnitsOf(text, 0), 0u);
  EXPECT_EQ(utf16::UnitsOf(text, 1), 1u);
  EXPECT_EQ(utf16::UnitsOf(text, 2), 3u);
  EXPECT_EQ(utf16::UnitsOf(text, 3), 4u);
  EXPECT_EQ(utf16::UnitsOf(text, 99), 4u);
  const std::u16string units = u"a\U0001F600z";
  EXPECT_EQ(utf16::CharactersIn(units, 1), 1u);
  EXPECT_EQ(utf16::CharactersIn(units, 3), 2u);
  EXPECT_EQ(utf16::CharactersIn(units, 4), 3u);
  EXPECT_EQ(utf16::CharactersIn(units, 99), 3u);
}

TEST(Utf16, MalformedBytesAndLoneSurrogatesBecomeTheReplacementCharacter) {
  // A stray continuation byte and a cut sequence are one character each, as utf8::Next has it.
  EXPECT_EQ(utf16::FromUtf8("a\x80"
                            "b\xD0"),
            u"a\uFFFDb\uFFFD");
  EXPECT_EQ(utf16::UnitsOf("\x80\x80x", 2), 2u);
  const char16_t lone[] = {u'x', 0xD800, u'y', 0xDC00, 0};
  EXPECT_EQ(utf16::ToUtf8(lone), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
}

}  // namespace
}  // namespace zardi
