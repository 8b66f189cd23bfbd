#include "cli/printable.h"

#include <gtest/gtest.h>

namespace zardi {
namespace {

TEST(Printable, EscapesControlsAndReplacesWhatIsNotUtf8) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"Динамо Киев", "Динамо Киев"},
      {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
      {std::string("\0\x01\x1b[31m\x7f", 8), "\\x00\\x01\\x1B[31m\\x7F"},
      {"\xC2\x98\xC2\x9B"
       "1m",
       "\\u0098\\u009B1m"},  // C1 controls, CSI among them
      {"\xC2\xA0\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC2\xA0\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"a\x80z", "a\xEF\xBF\xBDz"},                              // a stray continuation byte
      {"a\xD0", "a\xEF\xBF\xBD"},                                // a character cut short at the end
      {"\xC0\x8A", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // an overlong line break
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // > U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(Printable(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace zardi
