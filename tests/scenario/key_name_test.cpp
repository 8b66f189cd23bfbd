/*
 * Pins down which key names ParseKeyName accepts and what NamedKey each becomes: one table of
 * names is checked field by field, another must give nullopt.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scenario/key_name.h"

namespace zardi::test {
namespace {

using Kind = NamedKey::Kind;

TEST(KeyName, NamesCtrlOrCtrlShiftWithACapitalEscapeAndTheTwelveFunctionKeys) {
  struct Case {
    std::string name;
    Kind kind;
    char letter;
    int number;
    bool shift;
  };
  // A field the kind has no use for is expected to be zero: F9 gives letter 0 and number 9, Ctrl+O
  // gives letter 'O' and number 0.
  const Case cases[] = {
      {"Ctrl+O", Kind::CtrlLetter, 'O', 0, false},
      {"Ctrl+A", Kind::CtrlLetter, 'A', 0, false},
      {"Ctrl+Z", Kind::CtrlLetter, 'Z', 0, false},
      {"Ctrl+Shift+S", Kind::CtrlLetter, 'S', 0, true},
      {"Ctrl+Shift+A", Kind::CtrlLetter, 'A', 0, true},
      {"Escape", Kind::Escape, 0, 0, false},
      {"F1", Kind::Function, 0, 1, false},
      {"F9", Kind::Function, 0, 9, false},
      {"F12", Kind::Function, 0, 12, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<NamedKey> key = ParseKeyName(c.name);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->kind, c.kind);
    EXPECT_EQ(key->letter, c.letter);
    EXPECT_EQ(key->number, c.number);
    EXPECT_EQ(key->shift, c.shift);
  }
}

TEST(KeyName, RefusesWhatNoDriverCanPress) {
  // Case and order both count: Shift+Ctrl+S and escape are refused, and F0 and F13 lie just
  // outside F1 to F12.
  for (const std::string name :
       {"", "F", "F0", "F13", "Ctrl+o", "Ctrl+1", "Ctrl+", "Ctrl+OK", "Shift+F9", "Esc", "escape",
        "Shift+Ctrl+S", "Ctrl+Shift+s", "Ctrl+Shift+", "Ctrl+Shift+1", "Ctrl+Shift+SS"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ParseKeyName(name), std::nullopt);
  }
}

}  // namespace
}  // namespace zardi::test
