/*
 * Tests the conversions between numbers and text: FloatToStr and IntToStr one way, ParseInt,
 * StrToInt and StrToFloat the other, and Truncate, which cuts a value to a number of decimals. The
 * two whole-number tables are shared by the ParseInt and StrToInt tests, so both readers are held
 * to the same accepted and refused texts. Refusals are checked down to the exact Russian message.
 */
#include "text/convert.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zardi {
namespace {

// No exponent appears at either end of the range, and trailing zeros and a bare separator are
// dropped. 123456789012345678 keeps 15 digits, rounds up to 123456789012346 and is filled with
// three zeros. Negative zero loses its sign. Cases without the L suffix are doubles widened to
// long double, so their stray far digits must round away.
TEST(FloatToStr, ShortestFixedPointWithFifteenDigits) {
  struct Case {
    long double value;
    char sep;
    const char* text;
  } cases[] = {
      {93.57, ',', "93,57"},
      {1.32, ',', "1,32"},
      {1.32, '.', "1.32"},
      {6241, ',', "6241"},
      {-42, ',', "-42"},
      {999999999999999.0L, ',', "999999999999999"},
      {1e15L, ',', "1000000000000000"},
      {1234567890123456.0L, ',', "1234567890123460"},  // 16 digits: rounded to 15
      {-1234567890123456.0L, ',', "-1234567890123460"},
      {0, ',', "0"},
      {-0.0L, ',', "0"},
      {-12.5, ',', "-12,5"},
      {0.1 + 0.2, ',', "0,3"},  // 0.30000000000000004 has more than 15 digits
      {1.0L / 3, ',', "0,333333333333333"},
      {2.0L / 3, ',', "0,666666666666667"},
      {0.000123, ',', "0,000123"},
      {1e-7L, ',', "0,0000001"},
      {123456789012345678.0L, ',', "123456789012346000"},
      {1e20L, ',', "100000000000000000000"},
      {0.987L, ',', "0,987"},
      {1.02319, ',', "1,02319"},
      {0.638266666666667, ',', "0,638266666666667"},
  };
  for (const auto& c : cases) {
    // The cast serves only the failure message; the conversion gets the full long double.
    EXPECT_EQ(FloatToStr(c.value, c.sep), c.text) << static_cast<double>(c.value);
  }
}

// Only negative infinity carries a sign, and the separator plays no part.
TEST(FloatToStr, NonFiniteValues) {
  EXPECT_EQ(FloatToStr(NAN, ','), "NAN");
  EXPECT_EQ(FloatToStr(INFINITY, ','), "INF");
  EXPECT_EQ(FloatToStr(-INFINITY, ','), "-INF");
}

TEST(IntToStr, PlainDecimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-45), "-45");
  EXPECT_EQ(IntToStr(240000), "240000");
}

// The one rule for a whole number in a text, which StrToInt, the up-down's edit and every other
// reader of a number share.
struct IntCase {
  const char* text;
  int value;
};
// Blanks and tabs around the number, a plus sign and leading zeros are accepted. The smallest
// value is written as a subtraction because 2147483648 does not fit a 32-bit int, so it cannot
// simply be negated as one.
const IntCase kWholeNumbers[] = {{"0", 0},
                                 {"12000", 12000},
                                 {"-5", -5},
                                 {"+7", 7},
                                 {" 42 ", 42},
                                 {"\t42\t", 42},
                                 {"2147483647", 2147483647},
                                 {"007", 7},
                                 {"-0", 0},
                                 {"-2147483648", -2147483647 - 1}};
// Covers one step past each limit, signs without digits and blanks inside the number, as opposed
// to around it. The minus-sign string is split in two because a 5 directly after \x92 would be
// read as part of the hex escape.
const char* const kNotWholeNumbers[] = {"",
                                        " ",
                                        "abc",
                                        "12a",
                                        "1.5",
                                        "1,5",
                                        "2147483648",
                                        "-2147483649",
                                        "99999999999999999999",
                                        "-",
                                        "+",
                                        "1 2",
                                        "4\t2",
                                        "+-1",
                                        "\xE2\x88\x92"
                                        "5",              // minus sign
                                        "\xEF\xBC\x95"};  // a full-width digit

// A refused text gives an empty optional here, where StrToInt throws.
TEST(ParseInt, TakesDecimalWholeNumbersWithinThirtyTwoBits) {
  for (const IntCase& c : kWholeNumbers) EXPECT_EQ(ParseInt(c.text), c.value) << c.text;
  for (const char* text : kNotWholeNumbers) EXPECT_EQ(ParseInt(text), std::nullopt) << text;
}

TEST(StrToInt, AcceptsWhatParseIntTakes) {
  for (const IntCase& c : kWholeNumbers) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(StrToInt, RejectsWithTheWindowsRussianMessage) {
  for (const char* text : kNotWholeNumbers) {
    try {
      StrToInt(text);
      // Reached only if nothing was thrown. An exception of another type is not caught here and
      // fails the test as well.
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
      // The message quotes the text unchanged, blanks included: a single space must appear between
      // the quotation marks.
      EXPECT_EQ(std::string(e.what()),
                "Значение «" + std::string(text) + "» не является целым числом.");
    }
  }
}

TEST(StrToFloat, UsesTheGivenSeparator) {
  EXPECT_EQ(StrToFloat("93,57", ','), 93.57L);
  // Narrowing the extended result must also give the nearest double, the value the plain literal
  // has.
  EXPECT_EQ(static_cast<double>(StrToFloat("93,57", ',')), 93.57);
  EXPECT_EQ(StrToFloat("93.57", '.'), 93.57L);
  EXPECT_EQ(StrToFloat("-0,5", ','), -0.5L);
  EXPECT_EQ(StrToFloat(",5", ','), 0.5L);
  EXPECT_EQ(StrToFloat("5,", ','), 5.0L);
  EXPECT_EQ(StrToFloat("1E3", ','), 1000.0L);
  EXPECT_EQ(StrToFloat("2,5e-1", ','), 0.25L);
  EXPECT_EQ(StrToFloat(" 7 ", ','), 7.0L);
  // Read to the nearest extended value, not through a double.
  EXPECT_EQ(StrToFloat("0,1", ','), 0.1L);
  // Lies beyond the range of a double, about 1.8e308, so it is finite only if long double is wider
  // and is used throughout.
  EXPECT_EQ(StrToFloat("1e400", ','), 1e400L);
}

TEST(StrToFloat, RejectsWithTheWindowsRussianMessage) {
  // The point is refused because the separator passed is a comma. The words inf and nan and the
  // hexadecimal form are ones C's strtold would accept, so they must be ruled out separately. A
  // lone separator has no digit, and an exponent needs digits of its own.
  for (const char* text : {"", "abc", "93.57", "1,2,3", ",", "1e", "1e+", "inf", "nan", "0x10",
                           "1e99999", "--1", "1 2"}) {
    try {
      StrToFloat(text, ',');
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), "Значение «" + std::string(text) + "» не является числом.");
    }
  }
}

TEST(Truncate, CutsDownNeverRounds) {
  // The expected value repeats the arithmetic exactly: 999.9 is floored to 999, then multiplied by
  // 0.001L. Dividing by 1000 could differ in the last bit and fail this exact comparison.
  EXPECT_EQ(Truncate(0.9999L, 3), std::floor(0.9999L * 1000) * 0.001L);
  EXPECT_EQ(FloatToStr(Truncate(0.9999L, 3), ','), "0,999");
  EXPECT_EQ(FloatToStr(Truncate(1.2L, 3), ','), "1,2");
  // Down means towards minus infinity, not towards zero: -0.0001 times 1000 is -0.1, whose floor
  // is -1, giving -0.001.
  EXPECT_EQ(FloatToStr(Truncate(-0.0001L, 3), ','), "-0,001");
  EXPECT_EQ(Truncate(6241.97L, 0), 6241.0L);
}

}  // namespace
}  // namespace zardi
