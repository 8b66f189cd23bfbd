/*
 * Checks how a combo box keeps its text and its selected index in step. Program code can set
 * either one, and the other follows without running OnChange; picking and typing by the user do
 * run it. An index of -1 means that no item matches the text.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace zardi::test {
namespace {

class ComboBoxTest : public ToolkitTest {
 protected:
  ComboBoxTest() {
    combo = main->Add<ComboBox>("ComboBox2", {16, 8, 33, 21});
    combo->SetItems({"В", "Н", "П"});
    combo->SetItemIndex(1);
    combo->OnChange = [this](Control*) {
      log.push_back(std::to_string(combo->ItemIndex()) + " " + combo->Text());
    };
  }
  ComboBox* combo = nullptr;
};

TEST_F(ComboBoxTest, ProgramSettingIndexOrTextRunsNothing) {
  combo->SetItemIndex(2);
  EXPECT_EQ(combo->Text(), "П");
  combo->SetItemIndex(0);
  combo->SetText("Н");
  EXPECT_EQ(combo->ItemIndex(), 1);
  combo->SetItemIndex(-1);
  EXPECT_EQ(combo->Text(), "");
  // An index beyond the three items is not an error and acts like -1.
  combo->SetItemIndex(7);  // outside the list: no selection
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_TRUE(log.empty());
}

TEST_F(ComboBoxTest, PickingAnItemSetsIndexAndTextThenRunsChange) {
  EXPECT_TRUE(app.UserPick(*combo, 0));
  EXPECT_TRUE(app.UserPick(*combo, 0));  // chosen again: still the user's action
  EXPECT_TRUE(app.UserPick(*combo, 2));
  EXPECT_FALSE(app.UserPick(*combo, 3));
  EXPECT_FALSE(app.UserPick(*combo, -1));
  EXPECT_EQ(log, (std::vector<std::string>{"0 В", "0 В", "2 П"}));
}

TEST_F(ComboBoxTest, TypingRunsChangeWithTheIndexOfTheMatchingItem) {
  app.UserType(*combo, "П");
  app.UserType(*combo, "п");  // letter case matters
  app.UserType(*combo, "");
  // The text is already empty, so this call adds no entry: five typings give four lines.
  app.UserType(*combo, "");
  app.UserType(*combo, "В");
  EXPECT_EQ(log, (std::vector<std::string>{"2 П", "-1 п", "-1 ", "0 В"}));
}

TEST_F(ComboBoxTest, AChosenDuplicateKeepsItsIndex) {
  combo->SetItems({"5", "3", "5"});
  combo->SetItemIndex(2);
  // The text "5" also matches item 0, so an index chosen by number must not be looked up again
  // from the text.
  EXPECT_EQ(combo->ItemIndex(), 2);
  app.UserType(*combo, "3");
  app.UserType(*combo, "5");  // typed: the first match
  EXPECT_EQ(combo->ItemIndex(), 0);
}

TEST_F(ComboBoxTest, NewItemsKeepTheTextAndFindItsIndex) {
  // The selected "Н" moves from index 1 to 0. With the next list it has no match, so the index
  // becomes -1 while the text stays.
  combo->SetItems({"Н", "В"});
  EXPECT_EQ(combo->Text(), "Н");
  EXPECT_EQ(combo->ItemIndex(), 0);
  combo->SetItems({"1й", "2й"});
  EXPECT_EQ(combo->Text(), "Н");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace zardi::test
