// The parsers' searches, reads and the C library's conversions they rely on.
#include <gtest/gtest.h>

#include <cmath>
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
