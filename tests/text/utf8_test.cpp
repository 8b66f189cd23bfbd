/*
 * Checks the walk that splits a text into UTF-8 characters, and that everything counting
 * characters agrees with it. One table of texts drives three parameterised tests: the walk itself,
 * validity, and the agreement of length, prefix and code-page conversion. A malformed byte counts
 * as one character of its own, and the walk resumes at the byte right after it. A last test
 * appends single code points and reads them back.
 */
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "text/cp1251.h"

namespace zardi {
namespace {

// A text and the characters the walk finds in it: their sizes in bytes, a malformed byte
// written as 0 (one byte, no code point).
struct WalkCase {
  const char* name;
  std::string text;
  std::vector<int> sizes;
};

std::string Escaped(const std::string& text) {
  std::string out;
  // The unsigned type matters: a negative char would be widened and printed as eight hex digits,
  // which the buffer below cannot hold.
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      // Room for a backslash, an x, two hex digits and the terminating zero.
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
  }
  return out;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WalkCase. Escaping keeps malformed bytes readable in the test output.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << '"' << Escaped(c.text) << '"'; }

class Utf8Walk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(Utf8Walk, FindsTheCharactersAndEachMalformedByteAlone) {
  const WalkCase& c = GetParam();
  std::vector<int> sizes;
  for (std::size_t pos = 0; pos < c.text.size();) {
    const utf8::Step step = utf8::Next(c.text, pos);
    // A step of zero bytes would make this loop endless, so the assertion leaves the test at once.
    ASSERT_GE(step.size, 1u);
    sizes.push_back(step.valid ? static_cast<int>(step.size) : 0);
    if (!step.valid) {
      EXPECT_EQ(step.size, 1u) << "at byte " << pos;
    }
    pos += step.size;
  }
  EXPECT_EQ(sizes, c.sizes);
  // Malformed bytes are entries in the list too, so the length is the number of entries, not of
  // valid characters.
  EXPECT_EQ(utf8::Length(c.text), c.sizes.size());
}

TEST_P(Utf8Walk, IsValidWhenNoByteIsMalformed) {
  const WalkCase& c = GetParam();
  const bool malformed = std::find(c.sizes.begin(), c.sizes.end(), 0) != c.sizes.end();
  EXPECT_EQ(utf8::IsValid(c.text), !malformed);
}

// The length limit, the password mask and the code page once counted malformed bytes each in
// their own way, so a text cut to five characters could come out as six bytes in the season
// file. They all count what the walk counts now.
TEST_P(Utf8Walk, LengthPrefixAndCodePageAgree) {
  const std::string& text = GetParam().text;
  const std::size_t length = utf8::Length(text);
  const std::string bytes = Utf8ToCp1251(text);
  EXPECT_EQ(bytes.size(), length) << "one code-page byte per character";
  // Goes one past the length to check that asking for too many characters returns the whole text.
  // For the bytes D0 D0 90 the length is 2: a prefix of 1 is the first D0 alone, which converts to
  // one question mark, and a prefix of 2 is all three bytes.
  for (std::size_t n = 0; n <= length + 1; ++n) {
    const std::string prefix = utf8::Prefix(text, n);
    EXPECT_EQ(text.compare(0, prefix.size(), prefix), 0) << n;
    EXPECT_EQ(utf8::Length(prefix), std::min(n, length)) << n;
    EXPECT_EQ(Utf8ToCp1251(prefix), bytes.substr(0, n)) << n;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Walk,
    ::testing::Values(WalkCase{"Empty", "", {}}, WalkCase{"Ascii", "ab1", {1, 1, 1}},
                      WalkCase{"Cyrillic", "Ёж", {2, 2}},
                      WalkCase{"ThreeAndFourBytes", "\xE2\x82\xBD\xF0\x9F\x98\x80", {3, 4}},
                      WalkCase{"Zero", std::string("a\0b", 3), {1, 1, 1}},
                      WalkCase{"StrayContinuation", "a\x80z", {1, 0, 1}},
                      WalkCase{"TwoStrayContinuations", "\xBF\xBF", {0, 0}},
                      WalkCase{"CutAtTheEnd", "x\xD0", {1, 0}},
                      WalkCase{"CutBeforeALetter", "\xE2\x82z", {0, 0, 1}},
                      WalkCase{"LeadAfterLead", "\xD0\xD0\x90", {0, 2}},
                      WalkCase{"Overlong", "\xC0\xAF", {0, 0}},
                      WalkCase{"OverlongThreeBytes", "\xE0\x80\xAF", {0, 0, 0}},
                      WalkCase{"Surrogate", "\xED\xA0\x80", {0, 0, 0}},
                      WalkCase{"BeyondUnicode", "\xF4\x90\x80\x80", {0, 0, 0, 0}},
                      WalkCase{"NoLeadByte", "\xF8\xFF\xFE", {0, 0, 0}}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

TEST(Utf8, AppendWritesWhatTheWalkReadsBack) {
  // The values sit on both sides of each change in encoded size, such as 7F and 80 or FFFF and
  // 10000, and on both sides of the surrogate range, D7FF and E000.
  for (char32_t cp : {0x0u, 0x41u, 0x7Fu, 0x80u, 0x401u, 0x7FFu, 0x800u, 0x20BDu, 0xD7FFu, 0xE000u,
                      0xFFFFu, 0x10000u, 0x1F600u, 0x10FFFFu}) {
    std::string text;
    utf8::Append(text, cp);
    const utf8::Step step = utf8::Next(text, 0);
    EXPECT_TRUE(step.valid) << std::hex << cp;
    EXPECT_EQ(step.codePoint, cp);
    EXPECT_EQ(step.size, text.size()) << std::hex << cp;
  }
}

}  // namespace
}  // namespace zardi
