#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "text/convert.h"

#include "fixture.h"

namespace zardi::test {
namespace {

// Three edits and a button in tab order; Edit2 has no tab stop.
class FocusTest : public ToolkitTest {
 protected:
  FocusTest() {
    for (const char* name : {"Edit1", "Edit2", "Edit3"}) {
      Edit* e = main->Add<Edit>(name);
      e->OnExit = Note("exit");
      e->OnEnter = Note("enter");
      edits.push_back(e);
    }
    edits[1]->SetTabStop(false);
    button = main->Add<Button>("Button1");
    button->SetTabStop(false);
    button->OnClick = Note("click");
    label = main->Add<Label>("Label1");
    label->OnClick = Note("label");
  }
  std::vector<Edit*> edits;
  Button* button = nullptr;
  Label* label = nullptr;
};

TEST_F(FocusTest, ExitRunsWhenFocusMovesToAnotherControl) {
  app.UserType(*edits[0], "a");
  app.UserType(*edits[0], "b");  // still focused: nothing leaves
  app.UserType(*edits[2], "c");
  app.UserClick(*button);
  EXPECT_EQ(log, (std::vector<std::string>{"enter:Edit1", "exit:Edit1", "enter:Edit3", "exit:Edit3",
                                           "click:Button1"}));
}

TEST_F(FocusTest, AFormShownWithoutFocusFocusesItsFirstTabStop) {
  Window& dialog = app.CreateForm<Window>("Form2");
  Button* skipped = dialog.Add<Button>("Button1");
  skipped->SetTabStop(false);
  Edit* hidden = dialog.Add<Edit>("Edit1");
  hidden->Hide();
  Edit* first = dialog.Add<Edit>("Edit2");
  first->OnEnter = Note("enter");
  Edit* chosen = dialog.Add<Edit>("Edit3");
  dialog.Show();
  EXPECT_TRUE(first->Focused());
  EXPECT_EQ(log, (std::vector<std::string>{"enter:Edit2"}));

  // A control the program chose before showing keeps the focus.
  dialog.Hide();
  dialog.SetActiveControl(chosen);
  dialog.Show();
  EXPECT_TRUE(chosen->Focused());
}

TEST_F(FocusTest, ClicksOnLabelsAndImagesKeepTheFocus) {
  app.UserFocus(*edits[0]);
  log.clear();
  app.UserClick(*label);
  EXPECT_TRUE(edits[0]->Focused());
  EXPECT_EQ(log, (std::vector<std::string>{"label:Label1"}));
}

TEST_F(FocusTest, LeaveGoesToTheNextTabStop) {
  // From Edit1 the next tab stop is Edit3 (Edit2 and the button have none); from Edit3 it
  // wraps around to Edit1.
  EXPECT_EQ(app.UserLeave(*edits[0]), edits[2]);
  EXPECT_EQ(app.UserLeave(*edits[2]), edits[0]);
  // Leaving a control without the focus gives it the focus first.
  EXPECT_EQ(app.UserLeave(*edits[1]), edits[2]);
  EXPECT_EQ(log, (std::vector<std::string>{"enter:Edit1", "exit:Edit1", "enter:Edit3", "exit:Edit3",
                                           "enter:Edit1", "exit:Edit1", "enter:Edit2", "exit:Edit2",
                                           "enter:Edit3"}));
}

TEST_F(FocusTest, LeaveSkipsControlsTheUserCannotReach) {
  auto* box = main->Add<GroupBox>("GroupBox1");
  auto* inner = main->Add<Edit>("Edit4", *box);
  edits[2]->SetVisible(false);
  box->SetEnabled(false);
  EXPECT_EQ(app.UserLeave(*edits[0]), edits[1]);  // only tab-less controls are left
  box->SetEnabled(true);
  EXPECT_EQ(app.UserLeave(*edits[1]), inner);
}

TEST_F(FocusTest, EachFormKeepsItsOwnFocus) {
  auto& other = app.CreateForm<Window>("Form2");
  Edit* otherEdit = other.Add<Edit>("Edit1");
  otherEdit->OnExit = Note("exit2");
  other.Show();
  app.UserFocus(*otherEdit);
  app.UserFocus(*edits[0]);  // activates Form1; Form2's edit keeps its focus there
  EXPECT_EQ(other.ActiveControl(), otherEdit);
  EXPECT_EQ(main->ActiveControl(), edits[0]);
  EXPECT_EQ(std::count(log.begin(), log.end(), "exit2:Edit1"), 0);
}

TEST_F(FocusTest, AFailingExitShowsItsErrorAndLosesTheClick) {
  // The error box comes up while the button is pressed, so its click never happens; the focus
  // has moved all the same.
  edits[0]->OnExit = Throw("'abc' is not a valid floating point value");
  app.UserFocus(*edits[0]);
  EXPECT_TRUE(app.UserClick(*button));
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(ports.messages[0].text, "'abc' is not a valid floating point value.");
  EXPECT_TRUE(button->Focused());
  EXPECT_EQ(std::count(log.begin(), log.end(), "click:Button1"), 0);
  // The next click works.
  app.UserClick(*button);
  EXPECT_EQ(std::count(log.begin(), log.end(), "click:Button1"), 1);
}

// A text the exit cannot convert is the user's to correct where it is: every way of leaving
// brings the message once and leaves the focus and the selected text there; the press that
// tried to leave is lost to the message, and the keys meant for elsewhere are refused.
TEST_F(FocusTest, AnExitFailingOnItsTextKeepsTheFocusThere) {
  edits[0]->OnExit = [this](Control*) { StrToFloat(edits[0]->Text(), ','); };
  struct Way {
    const char* name;
    std::function<bool()> leave;
  };
  const Way ways[] = {
      {"leave", [this] { return app.UserLeave(*edits[0]) == edits[0]; }},
      {"Tab", [this] { return app.UserFocus(*edits[2], FocusMove::Tab); }},
      {"click", [this] { return app.UserClick(*button); }},
      {"typing", [this] { return !app.UserType(*edits[2], "typed"); }},
      {"keys elsewhere", [this] { return !app.UserKeys(*edits[2], "x"); }},
  };
  app.UserType(*edits[0], "95x");
  std::size_t shown = 0;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    edits[0]->SetSelection(0, 1);
    log.clear();
    EXPECT_TRUE(way.leave());
    // Keys alone move no focus.
    const bool attempted = std::string(way.name) != "keys elsewhere";
    if (attempted) ++shown;
    ASSERT_EQ(ports.messages.size(), shown);
    EXPECT_EQ(ports.messages.back().text, "Значение «95x» не является числом.");
    EXPECT_TRUE(edits[0]->Focused());
    EXPECT_EQ(edits[0]->SelText(), attempted ? "95x" : "9");
    EXPECT_EQ(edits[2]->Text(), "");
    // Neither the other control's enter nor the button's click happened.
    EXPECT_EQ(log, (std::vector<std::string>{}));
  }
  // Clicking back into the edit is no attempt to leave; corrected, the focus goes.
  EXPECT_TRUE(app.UserFocus(*edits[0]));
  EXPECT_EQ(ports.messages.size(), shown);
  edits[0]->SelectAll();
  app.UserKeys(*edits[0], "95,5");
  EXPECT_EQ(app.UserLeave(*edits[0]), edits[2]);
  EXPECT_EQ(ports.messages.size(), shown);
}

TEST_F(FocusTest, AFailingExitStillLetsTheUserType) {
  edits[0]->OnExit = Throw("bad");
  app.UserFocus(*edits[0]);
  app.UserType(*edits[2], "typed");
  EXPECT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(edits[2]->Text(), "typed");
}

TEST_F(FocusTest, ProgramMovingTheFocusRunsExitToo) {
  main->SetActiveControl(edits[0]);
  main->SetActiveControl(edits[1]);
  main->SetActiveControl(nullptr);
  EXPECT_EQ(log,
            (std::vector<std::string>{"enter:Edit1", "exit:Edit1", "enter:Edit2", "exit:Edit2"}));
  EXPECT_THROW(main->SetActiveControl(label), std::logic_error);
}

TEST_F(FocusTest, ShiftTabGoesBackAlongTabStopsAndRoundFromTheFirst) {
  // Edit2 and the button have no tab stop; a disabled edit is passed over too.
  Edit* locked = main->Add<Edit>("Edit4");
  locked->SetEnabled(false);
  EXPECT_EQ(main->PreviousFocusTarget(edits[2]), edits[0]);
  EXPECT_EQ(main->PreviousFocusTarget(edits[0]), edits[2]);
  EXPECT_EQ(main->PreviousFocusTarget(nullptr), edits[2]);
  edits[2]->Hide();
  EXPECT_EQ(main->PreviousFocusTarget(edits[0]), nullptr);
}

}  // namespace
}  // namespace zardi::test
