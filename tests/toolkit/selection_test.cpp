#include <gtest/gtest.h>

#include <functional>

#include "fixture.h"

namespace zardi::test {
namespace {

// Where the focus comes from decides whether the text is typed over: an edit, a combo box and
// an up-down's edit, each with a text, after a button that starts with the focus.
class SelectionTest : public ToolkitTest {
 protected:
  SelectionTest() {
    button = main->Add<Button>("Button1");
    edit = main->Add<Edit>("Edit1");
    edit->SetText("7330");
    combo = main->Add<ComboBox>("ComboBox1");
    combo->SetItems({"one", "two"});
    combo->SetItemIndex(1);
    number = main->Add<Edit>("Edit2");
    upDown = main->Add<UpDown>("UpDown1");
    upDown->SetMax(255);
    upDown->SetAssociate(number);
    upDown->SetPosition(40);
    main->SetActiveControl(button);
  }
  Button* button = nullptr;
  Edit* edit = nullptr;
  ComboBox* combo = nullptr;
  Edit* number = nullptr;
  UpDown* upDown = nullptr;
};

TEST_F(SelectionTest, FocusByTabOrFromTheProgramSelectsTheTextAClickDoesNot) {
  struct Way {
    const char* name;
    std::function<void(Application&, TextField&)> focus;
    bool selects;
  };
  const Way ways[] = {
      {"Tab", [](Application& a, TextField& f) { a.UserFocus(f, FocusMove::Tab); }, true},
      {"program", [](Application&, TextField& f) { f.OwnerForm().SetActiveControl(&f); }, true},
      {"click", [](Application& a, TextField& f) { a.UserFocus(f, FocusMove::Click); }, false},
  };
  for (const Way& way : ways) {
    for (TextField* field : {static_cast<TextField*>(edit), static_cast<TextField*>(combo),
                             static_cast<TextField*>(number)}) {
      SCOPED_TRACE(std::string(way.name) + " into " + field->Name());
      main->SetActiveControl(button);
      field->SetSelection(1, 0);
      way.focus(app, *field);
      ASSERT_TRUE(field->Focused());
      EXPECT_EQ(field->SelText(), way.selects ? field->Text() : "");
      // A click leaves the caret at the end, where a click right of the text puts it.
      if (!way.selects) {
        EXPECT_EQ(field->SelStart(), static_cast<int>(field->Text().size()));
      }
    }
  }
}

TEST_F(SelectionTest, LeavingAControlSelectsTheTextOfTheNext) {
  app.UserFocus(*button);
  EXPECT_EQ(app.UserLeave(*button), edit);
  EXPECT_EQ(edit->SelText(), "7330");
  EXPECT_EQ(app.UserLeave(*edit), combo);
  EXPECT_EQ(combo->SelText(), "two");
}

// The dialog opened on a kept id: the user types the new one over it, whether the form chose
// its control before it was shown or the activation chose the first one.
TEST_F(SelectionTest, AFormThatOpensOrComesBackSelectsItsActiveControlsText) {
  Window& dialog = app.CreateForm<Window>("Form4");
  Edit* id = dialog.Add<Edit>("Edit1");
  id->SetMaxLength(4);
  dialog.SetActiveControl(id);
  id->SetText("0");
  dialog.Show();
  EXPECT_EQ(id->SelText(), "0");
  app.UserKeys(*id, "733");
  EXPECT_EQ(id->Text(), "733");

  // Back to the main window and again to the dialog: the same, on the control each kept.
  edit->SetSelection(0, 0);
  app.UserActivate(*main);
  EXPECT_TRUE(button->Focused());
  app.UserFocus(*edit);
  EXPECT_EQ(edit->SelText(), "");
  app.UserActivate(dialog);
  EXPECT_EQ(id->SelText(), "733");
  app.UserActivate(*main);
  EXPECT_EQ(edit->SelText(), "7330");
}

TEST_F(SelectionTest, KeysReplaceTheSelectionOneChangeEach) {
  struct Case {
    const char* before;
    int start, length;  // the selection the keys meet
    int maxLength;
    const char* keys;  // "" is one Delete
    const char* after;
    int caret;
    int changes;
  };
  const Case cases[] = {
      {"7330", 0, 4, 4, "733", "733", 3, 3},     // over the whole text
      {"0", 0, 0, 4, "733", "7330", 3, 3},       // at the start: what the fault looked like
      {"520", 3, 0, 4, "12", "5201", 4, 1},      // the limit refuses the last key
      {"5201", 1, 2, 4, "9", "591", 2, 1},       // over a part, shorter
      {"5201", 0, 4, 4, "", "", 0, 1},           // Delete takes the selection
      {"5201", 1, 0, 4, "", "501", 1, 1},        // or the character after the caret
      {"5201", 4, 0, 4, "", "5201", 4, 0},       // and at the end nothing
      {"Зарди", 0, 5, 0, "Код", "Код", 3, 3},    // characters, not bytes
      {"Зарди", 2, 1, 0, "\tы", "Заыди", 3, 1},  // a Tab writes nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " + \"" + c.keys + "\"");
    edit->SetMaxLength(c.maxLength);
    edit->SetText(c.before);
    app.UserFocus(*edit);
    edit->SetSelection(c.start, c.length);
    int changes = 0;
    edit->OnChange = [&changes](Control*) { ++changes; };
    EXPECT_TRUE(app.UserKeys(*edit, c.keys));
    EXPECT_EQ(edit->Text(), c.after);
    EXPECT_EQ(edit->SelStart(), c.caret);
    EXPECT_EQ(edit->SelLength(), 0);
    EXPECT_EQ(changes, c.changes);
    edit->OnChange = nullptr;
  }
}

TEST_F(SelectionTest, KeysGoOnlyToTheFocusedWritableField) {
  EXPECT_FALSE(app.UserKeys(*edit, "1")) << "the button has the focus";
  app.UserFocus(*edit);
  edit->SetReadOnly(true);
  EXPECT_FALSE(app.UserKeys(*edit, "1"));
  EXPECT_EQ(edit->Text(), "7330");
  // A combo box's keys are the user's: its change handler runs and the item follows.
  app.UserFocus(*combo, FocusMove::Tab);
  int changes = 0;
  combo->OnChange = [&changes](Control*) { ++changes; };
  EXPECT_TRUE(app.UserKeys(*combo, "one"));
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(changes, 3);
}

// The program's text starts the caret at the beginning (a long figure shows its first digits),
// except in the field being typed in, where the caret stays as far as the new text allows.
TEST_F(SelectionTest, AProgramTextPlacesTheCaretByWhereTheFocusIs) {
  app.UserFocus(*edit);
  edit->SetSelection(3, 0);
  edit->SetText("12");
  EXPECT_EQ(edit->SelStart(), 2);
  edit->SetText("93,795625");
  EXPECT_EQ(edit->SelStart(), 2);
  combo->SetSelection(2, 1);
  combo->SetText("one");
  EXPECT_EQ(combo->SelStart(), 0);
  EXPECT_EQ(combo->SelLength(), 0);
}

}  // namespace
}  // namespace zardi::test
