#include <gtest/gtest.h>

#include "fixture.h"
#include "text/cp1251.h"

namespace zardi::test {
namespace {

class EditTest : public ToolkitTest {
 protected:
  EditTest() {
    edit = main->Add<Edit>("Edit1", {8, 8, 60, 21});
    edit->OnChange = Note("change");
  }
  Edit* edit = nullptr;
};

TEST_F(EditTest, CodeRunsChangeHandlerOnlyForANewText) {
  edit->SetText("10");
  edit->SetText("10");
  edit->SetText("11");
  edit->SetText("");
  edit->SetText("");
  EXPECT_EQ(log, (std::vector<std::string>{"change:Edit1", "change:Edit1", "change:Edit1"}));
}

TEST_F(EditTest, HandlerSeesTheNewTextAndCanSetItAgain) {
  // A handler that normalises its own edit (an empty field becomes "0") runs once more for the
  // normalised text and then stops.
  std::vector<std::string> seen;
  edit->OnChange = [&](Control*) {
    seen.push_back(edit->Text());
    if (edit->Text().empty()) edit->SetText("0");
  };
  edit->SetText("5");
  edit->SetText("");
  EXPECT_EQ(seen, (std::vector<std::string>{"5", "", "0"}));
  EXPECT_EQ(edit->Text(), "0");
}

TEST_F(EditTest, MaxLengthCutsWhatTheUserTypesNotWhatCodeSets) {
  edit->SetMaxLength(5);
  edit->SetText("1234567");
  EXPECT_EQ(edit->Text(), "1234567");

  struct Case {
    std::string typed;
    std::string kept;
  };
  // Characters, not bytes: Cyrillic letters take two bytes each.
  const Case cases[] = {
      {"12", "12"}, {"12345", "12345"}, {"123456", "12345"}, {"Команда2", "Коман"}, {"", ""}};
  for (const Case& c : cases) {
    EXPECT_TRUE(app.UserType(*edit, c.typed));
    EXPECT_EQ(edit->Text(), c.kept) << c.typed;
  }
}

TEST_F(EditTest, MalformedBytesCountAsOneCharacterEachForLimitAndMask) {
  // What the limit keeps is what the season file gets: one code-page byte per character, a
  // malformed byte included. The mask shows as many characters as that.
  edit->SetMaxLength(4);
  edit->SetPasswordChar('#');
  struct Case {
    std::string typed;
    std::string kept;
  };
  const Case cases[] = {
      {"a\x80xyz", "a\x80xy"},                   // a stray continuation byte
      {"\xD0\xD0\x90xyz", "\xD0\xD0\x90xy"},     // a lead byte without its continuation, then "Р"
      {"\xC0\xAF\xC0\xAF", "\xC0\xAF\xC0\xAF"},  // overlong forms: four bytes, four characters
      {"\xE2\x82\xBD\xE2\x82", "\xE2\x82\xBD\xE2\x82"},  // a sign the code page lacks, a cut one
  };
  for (const Case& c : cases) {
    edit->SetText("");
    EXPECT_TRUE(app.UserType(*edit, c.typed));
    EXPECT_EQ(edit->Text(), c.kept);
    const std::string stored = Utf8ToCp1251(edit->Text());
    EXPECT_LE(stored.size(), 4u);
    EXPECT_EQ(edit->DisplayText(), std::string(stored.size(), '#'));
  }
}

TEST_F(EditTest, ShorteningAnOverlongProgramTextKeepsTheRest) {
  // Deleting one character of a text the program set beyond the limit must not cut it down to
  // the limit: the limit only refuses growth.
  edit->SetMaxLength(6);
  edit->SetText("1234567890");
  EXPECT_TRUE(app.UserType(*edit, "123456789"));
  EXPECT_EQ(edit->Text(), "123456789");
  EXPECT_TRUE(app.UserType(*edit, "1234567890AB"));
  EXPECT_EQ(edit->Text(), "123456");
}

TEST_F(EditTest, TypedTextKeepsEveryCharacterButTheControlOnes) {
  edit->SetMaxLength(6);
  struct Case {
    std::string typed;
    std::string kept;
  };
  const Case cases[] = {
      {"Зенит №1", "Зенит "},            // any script, cut to the limit by characters
      {"é\tx", "éx"},                    // a tab cannot stand in one line
      {"a\r\nb\x1b\x7f", "ab"},          // nor line breaks, Escape or Delete
      {"1\u00852\u009f3", "123"},        // nor the second block of control characters
      {"\t\tabcdefgh", "abcdef"},        // the limit counts what is kept
      {"\u00a0\u00e9", "\u00a0\u00e9"},  // a no-break space and é are text, whatever their bytes
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(app.UserType(*edit, c.typed));
    EXPECT_EQ(edit->Text(), c.kept) << c.typed;
  }
  // A combo box's text keeps the same characters, so the item is found without the tab.
  auto* combo = main->Add<ComboBox>("ComboBox1", {8, 40, 60, 21});
  combo->SetItems({"Д1-5м", "Д5м"});
  EXPECT_TRUE(app.UserType(*combo, "Д5м\t"));
  EXPECT_EQ(combo->ItemIndex(), 1);
  // Nothing but control characters empties the field.
  EXPECT_TRUE(app.UserType(*edit, "\t"));
  EXPECT_EQ(edit->Text(), "");
}

TEST_F(EditTest, TypingTheSameTextIsNoChange) {
  app.UserType(*edit, "abc");
  app.UserType(*edit, "abc");
  EXPECT_EQ(log, (std::vector<std::string>{"change:Edit1"}));
}

TEST_F(EditTest, ReadOnlyEditTakesFocusButNoTyping) {
  edit->SetText("1");
  edit->SetReadOnly(true);
  log.clear();
  EXPECT_FALSE(app.UserType(*edit, "7"));
  EXPECT_EQ(edit->Text(), "1");
  EXPECT_TRUE(edit->Focused());
  EXPECT_TRUE(log.empty());
  edit->SetText("2");  // the program still writes it
  EXPECT_EQ(log, (std::vector<std::string>{"change:Edit1"}));
}

TEST_F(EditTest, PasswordEditShowsOneHashPerCharacter) {
  edit->SetPasswordChar('#');
  app.UserType(*edit, "пароль12");
  EXPECT_EQ(edit->Text(), "пароль12");
  EXPECT_EQ(edit->DisplayText(), "########");
  edit->SetPasswordChar('\0');
  EXPECT_EQ(edit->DisplayText(), "пароль12");
}

}  // namespace
}  // namespace zardi::test
