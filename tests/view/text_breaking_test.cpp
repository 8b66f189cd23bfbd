#include "view/text_breaking.h"

#include <gtest/gtest.h>

#include <string>

namespace zardi::test {
namespace {

// One unit a character, lines of ten.
TEST(BreakAtSeparators, AWordWiderThanItsLineIsBrokenAfterTheLastSeparatorThatFits) {
  struct Case {
    std::string text;
    std::string broken;
  };
  const Case cases[] = {
      {"", ""},
      {"short words stay", "short words stay"},
      {"Z:\\aa\\bb\\cc\\dd\\e.kom?", "Z:\\aa\\bb\\\ncc\\dd\\\ne.kom?"},
      // The first piece fits the rest of the line the words before it left.
      {"Файл C:/один/два/три.kom\nзаписан", "Файл C:/\nодин/два/\nтри.kom\nзаписан"},
      {"Сезон Z:\\aa\\bb\\c.kom?", "Сезон Z:\\\naa\\bb\\\nc.kom?"},
      // No piece fits there: the box wraps before the word, which is broken from a new line.
      {"Сохранить Z:\\aa\\b.kom", "Сохранить Z:\\aa\\\nb.kom"},
      // A piece wider than a line where no separator comes in time stays whole up to its first.
      {"\\averyveryverylong\\x\\y", "\\averyveryverylong\\\nx\\y"},
      {"nosplitpossiblehere at all", "nosplitpossiblehere at all"},
  };
  const auto width = [](std::string_view piece) {
    int characters = 0;
    for (const char c : piece) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BreakAtSeparators(c.text, width, 10), c.broken);
  }
}

}  // namespace
}  // namespace zardi::test
