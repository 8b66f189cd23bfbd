// The parsers' searches, reads and the C library's conversions they rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "site/scan.h"

namespace zardi::scan {
namespace {

TEST(Scan, FindStartsAtTheGivenPositionWithinTheText) {
  const std::string text = "ab<br>cd<br>";
  EXPECT_EQ(Find(text, "<br>", 0), 2);
  EXPECT_EQ(Find(text, "<br>", 2), 2);  // a match at the start position counts
  EXPECT_EQ(Find(text, "<br>", 3), 8);
  EXPECT_EQ(Find(text, "<br>", -10), 2);  // before the text: from its beginning
  EXPECT_FALSE(Find(text, "<br>", 9));
  EXPECT_FALSE(Find(text, "x", 13));  // past the end finds nothing
  EXPECT_FALSE(Find(text, "<BR>", 0));
}

// The faster ways to the same first occurrence: sixteen places compared at once, the marker's
// tail searched and its head checked, or its rare byte stepped along with memchr until that byte
// proves frequent.
TEST(Scan, TheFasterSearchesFindWhatFindFinds) {
  const std::string dense = std::string(3000, 'Z') + "xZy";
  struct Case {
    std::string text;
    std::string marker;
    std::size_t part;  // where the tail begins, and the rare byte
    Pos from;
    std::optional<Pos> found;
  } const cases[] = {
      {"ab<br>cd<br>", "<br>", 1, 0, 2},
      {"ab<br>cd<br>", "<br>", 1, 3, 8},
      {"ab<br>cd<br>", "<br>", 3, 2, 2},  // a match at the start position counts
      {"ab<br>cd<br>", "<br>", 0, -5, 2},
      {"ab<br>cd<br>", "<br>", 4, 0, 2},  // past the marker's end: the whole marker
      {"ab<br>cd<br>", "<br>", 1, 9, std::nullopt},
      {"ab<br>cd<br>", "<br>", 1, 13, std::nullopt},
      {"ab", "abc", 1, 0, std::nullopt},
      // Tails that occur without their heads, and the head's first character at the text's start.
      {"yb&id=7\"xb&id=7\"b&id=7\"", "xb&id=7\"", 2, 0, 8},
      {"b&id=7\"", "xb&id=7\"", 2, 0, std::nullopt},
      {"xb&id=7\"", "xb&id=7\"", 2, 1, std::nullopt},
      // The rare byte everywhere but the marker late: memmem takes over on the way.
      {dense, "xZy", 1, 0, 3000},
      {dense, "xZy", 1, 3001, std::nullopt},
      {dense + "xZy", "xZy", 1, 3001, 3003},
      {dense, "ZZx", 0, 0, 2998},
  };
  for (const Case& c : cases) {
    const std::string name = c.marker + " in " + c.text.substr(0, 30) + " from " +
                             std::to_string(c.from) + " by " + std::to_string(c.part);
    EXPECT_EQ(Find(c.text, c.marker, c.from), c.found) << name;
    EXPECT_EQ(FindShort(c.text, c.marker, c.from), c.found) << name;
    EXPECT_EQ(FindByTail(c.text, c.marker, c.part, c.from), c.found) << name;
    EXPECT_EQ(FindByRareByte(c.text, c.marker, c.part, c.from), c.found) << name;
  }
  // A marker at every place of a text longer than a few blocks of sixteen, among look-alikes
  // that share its first and last byte, searched from every place up to it and just after it.
  for (const std::string marker : {"td>", "<br>", "мест", "ab"}) {
    for (std::size_t at = 0; at + marker.size() <= 70; ++at) {
      std::string text(70, '.');
      for (std::size_t k = 0; k + marker.size() <= 70; k += 5) {
        text[k] = marker.front();
        text[k + marker.size() - 1] = marker.back();
      }
      text.replace(at, marker.size(), marker);
      for (Pos from = 0; from <= static_cast<Pos>(at) + 1; ++from) {
        EXPECT_EQ(FindShort(text, marker, from), Find(text, marker, from))
            << marker << " at " << at << " from " << from;
      }
    }
  }

  // The marker just before, at and after the point where memmem takes over.
  for (Pos run = 10; run < 30; ++run) {
    const std::string text = std::string(static_cast<std::size_t>(run), 'Z') + "xZy";
    EXPECT_EQ(FindByRareByte(text, "xZy", 1, 0), run) << run;
    EXPECT_EQ(FindByRareByte(text, "ZZx", 1, 0), run - 2) << run;
  }
}

TEST(Scan, ReadTakesWhatTheScratchBufferHeld) {
  const std::string text = std::string("12345", 5) + std::string(
                                                         "\0"
                                                         "9",
                                                         2);
  EXPECT_EQ(Read(text, 0, 7), "12345");  // a zero byte ends it
  EXPECT_EQ(Read(text, 3, 2), "45");
  EXPECT_EQ(Read("abc", 1, 7), "bc");
  EXPECT_EQ(Read("abc", 3, 2), "");
  EXPECT_EQ(Read("abc", -1, 2), "");
  EXPECT_EQ(At("abc", 2), 'c');
  EXPECT_EQ(At("abc", 3), '\0');
}

TEST(Scan, AtolReadsLikeTheCLibrary) {
  struct Case {
    const char* text;
    long long value;
  } const cases[] = {
      {"45000 ", 45000}, {" \t\n+12x", 12}, {"-7<", -7}, {"6<", 6},  {"<td>", 0}, {"", 0},
      {"- 5", 0},        {"0012", 12},      {"2:", 2},   {"10", 10}, {"1 2", 1},  {"\v\f\r3", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(Atol(c.text), c.value) << '"' << c.text << '"';
}

TEST(Scan, AtofReadsThePointAndStopsAtAComma) {
  struct Case {
    const char* text;
    double value;
  } const cases[] = {
      {"93.57</", 93.57}, {"93,57</", 93.0},    {" -1.5e2x", -150.0}, {"+.5", 0.5},
      {"7.", 7.0},        {"1e", 1.0},          {"1e+x", 1.0},        {"abc", 0.0},
      {"", 0.0},          {"0x1p3", 8.0},       {"0x", 0.0},          {"0x.8", 0.5},
      {"1e-999", 0.0},    {"101.25 (", 101.25},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Atof(c.text), c.value) << '"' << c.text << '"';
  EXPECT_TRUE(std::isinf(Atof("inf<")));
  EXPECT_TRUE(std::isinf(Atof("1e999")));
  EXPECT_LT(Atof("-infinity"), 0.0);
  EXPECT_TRUE(std::isnan(Atof("nan")));
}

}  // namespace
}  // namespace zardi::scan
