/*
 * Converts between the single-byte code page and UTF-8 both ways, by a full round trip and by
 * known pairs. Characters the code page lacks and malformed bytes become question marks.
 */
#include "text/cp1251.h"

#include <gtest/gtest.h>

namespace zardi {
namespace {

TEST(Cp1251, EveryByteSurvivesARoundTrip) {
  std::string all;
  // All 256 values take part, the zero byte included, so no two bytes may share a character.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Cp1251ToUtf8(all);
  EXPECT_TRUE(FitsCp1251(utf8));
  EXPECT_EQ(Utf8ToCp1251(utf8), all);
}

TEST(Cp1251, KnownCharacters) {
  struct Case {
    std::string bytes, utf8;
  } cases[] = {
      {"\xCA\xEE\xEC\xE0\xED\xE4\xE0\x31", "Команда1"},
      {"\xA8\xB8", "Ёё"},
      {"\xB9", "№"},
      {"\x88", "€"},
      {"\x96\x97", "–—"},
      {"\xC4\x31-\x31\xEC", "Д1-1м"},
      {"\xAB\xBB", "«»"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1251ToUtf8(c.bytes), c.utf8);
    EXPECT_EQ(Utf8ToCp1251(c.utf8), c.bytes);
  }
}

TEST(Cp1251, UnencodableAndMalformedBecomeQuestionMarks) {
  // The literal is split before b, which is a hex digit and would otherwise join the escape.
  EXPECT_EQ(Utf8ToCp1251("a\xE2\x82\xBD"
                         "b"),
            "a?b");                                  // rouble sign is not in the code page
  EXPECT_EQ(Utf8ToCp1251("\xF0\x9F\x98\x80"), "?");  // one emoji, one mark
  EXPECT_EQ(Utf8ToCp1251("x\xC3"), "x?");            // truncated sequence
  EXPECT_EQ(Utf8ToCp1251("\xC0\xAF"), "??");         // overlong form
  EXPECT_FALSE(FitsCp1251("\xE2\x82\xBD"));
}

}  // namespace
}  // namespace zardi
