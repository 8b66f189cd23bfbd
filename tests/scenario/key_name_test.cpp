/*
 * Checks ParseKeyName from both sides: names that must give a kind with its letter or number, and
 * names that must give an empty optional.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scenario/key_name.h"

namespace zardi::test {
namespace {

using Kind = NamedKey::Kind;

TEST(KeyName, NamesCtrlWithACapitalEscapeAndTheTwelveFunctionKeys) {
  struct Case {
    std::string name;
    Kind kind;
    char letter;
    int number;
  };
  // The field a kind does not use must be 0: F9 gives number 9 and letter 0.
  const Case cases[] = {
      {"Ctrl+O", Kind::CtrlLetter, 'O', 0}, {"Ctrl+A", Kind::CtrlLetter, 'A', 0},
      {"Ctrl+Z", Kind::CtrlLetter, 'Z', 0}, {"Escape", Kind::Escape, 0, 0},
      {"F1", Kind::Function, 0, 1},         {"F9", Kind::Function, 0, 9},
      {"F12", Kind::Function, 0, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<NamedKey> key = ParseKeyName(c.name);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->kind, c.kind);
    EXPECT_EQ(key->letter, c.letter);
    EXPECT_EQ(key->number, c.number);
  }
}

TEST(KeyName, RefusesWhatNoDriverCanPress) {
  // F0 and F13 lie just outside the accepted range, and case counts, so "Ctrl+o" and "escape" are
  // refused.
  for (const std::string name : {"", "F", "F0", "F13", "Ctrl+o", "Ctrl+1", "Ctrl+", "Ctrl+OK",
                                 "Shift+F9", "Esc", "escape"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ParseKeyName(name), std::nullopt);
  }
}

}  // namespace
}  // namespace zardi::test
