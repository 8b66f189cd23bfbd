/*
 * Sends simulated user input to one control of each kind and checks both whether it was taken and
 * which handlers ran. InputTest wires its controls to the shared log and TryEverything sends a
 * fixed round of input; the tests then change one condition, such as a disabled group box or a
 * closed main form, and compare the count and the log. The LoadingTest cases use their own
 * Application without ports and cover forms under construction, inherited fonts and name rules.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace zardi::test {
namespace {

// A group box holding one control of every kind the user can act on, and a panel beside it.
class InputTest : public ToolkitTest {
 protected:
  InputTest() {
    box = main->Add<GroupBox>("GroupBox1", {8, 0, 257, 297});
    edit = main->Add<Edit>("Edit5", *box);
    combo = main->Add<ComboBox>("ComboBox3", *box);
    combo->SetItems({"Ж", "П"});
    upDown = main->Add<UpDown>("UpDown1", *box);
    upDown->SetMax(48);
    check = main->Add<CheckBox>("CheckBox1", *box);
    button = main->Add<Button>("Button1", *box);
    label = main->Add<Label>("Label5", *box);
    panel = main->Add<Panel>("Panel2");
    image = main->Add<Image>("Image1", *panel, {5, 3, 204, 204});

    // The window is already live here, so the handlers go on after the items and the maximum are
    // set; nothing from the set-up can then end up in the log the tests compare.
    edit->OnChange = Note("change");
    combo->OnChange = Note("change");
    upDown->OnClick = Note("arrow");
    check->OnClick = Note("click");
    button->OnClick = Note("click");
    label->OnDblClick = Note("dblclick");
    image->OnClick = Note("click");
    image->OnMouseMove = [this](Control* sender, int x, int y) {
      log.push_back("move:" + sender->Name() + " " + std::to_string(x) + "," + std::to_string(y));
    };
  }

  // Every kind of input once, against the controls above; how many were taken.
  int TryEverything() {
    // Each accepted input adds 1, so a full round gives 7 and a fully refused one gives 0. The
    // order matters too, because EveryKindOfInputReachesItsHandler compares the log entry by
    // entry.
    int taken = 0;
    taken += app.UserType(*edit, "x");
    taken += app.UserType(*combo, "П");
    taken += app.UserPick(*combo, 0);
    taken += app.UserUp(*upDown);
    taken += app.UserClick(*check);
    taken += app.UserClick(*button);
    taken += app.UserDblClick(*label);
    return taken;
  }

  GroupBox* box = nullptr;
  Edit* edit = nullptr;
  ComboBox* combo = nullptr;
  UpDown* upDown = nullptr;
  CheckBox* check = nullptr;
  Button* button = nullptr;
  Label* label = nullptr;
  Panel* panel = nullptr;
  Image* image = nullptr;
};

TEST_F(InputTest, EveryKindOfInputReachesItsHandler) {
  EXPECT_EQ(TryEverything(), 7);
  EXPECT_TRUE(app.UserClick(*image));
  EXPECT_TRUE(app.UserMouseMove(*image, 40, 120));
  EXPECT_EQ(log,
            (std::vector<std::string>{"change:Edit5", "change:ComboBox3", "change:ComboBox3",
                                      "arrow:UpDown1", "click:CheckBox1", "click:Button1",
                                      "dblclick:Label5", "click:Image1", "move:Image1 40,120"}));
  EXPECT_EQ(upDown->Position(), 1);
  EXPECT_TRUE(check->Checked());
}

TEST_F(InputTest, ADisabledGroupBoxMakesItsControlsUnusable) {
  box->SetEnabled(false);
  EXPECT_TRUE(edit->Enabled());  // their own state is untouched
  EXPECT_FALSE(edit->Usable());
  EXPECT_EQ(TryEverything(), 0);
  EXPECT_TRUE(log.empty());
  // The empty text and the unticked box show that the input was refused outright, not taken with
  // just the handlers left out.
  EXPECT_EQ(edit->Text(), "");
  EXPECT_FALSE(check->Checked());
  // The program still sets them, and their handlers run.
  edit->SetText("7");
  check->SetChecked(true);
  EXPECT_EQ(log, (std::vector<std::string>{"change:Edit5", "click:CheckBox1"}));
  box->SetEnabled(true);
  EXPECT_EQ(TryEverything(), 7);
}

TEST_F(InputTest, DisabledOrHiddenControlsIgnoreTheUser) {
  for (Control* c : std::vector<Control*>{edit, combo, upDown, check, button, label}) {
    c->SetEnabled(false);
  }
  EXPECT_EQ(TryEverything(), 0);
  // Each control is enabled again before it is hidden, so the second round of refusals can only
  // come from visibility.
  for (Control* c : std::vector<Control*>{edit, combo, upDown, check, button, label}) {
    c->SetEnabled(true);
    c->SetVisible(false);
  }
  EXPECT_EQ(TryEverything(), 0);
  panel->SetVisible(false);  // hides the image inside it
  EXPECT_FALSE(app.UserClick(*image));
  EXPECT_FALSE(app.UserMouseMove(*image, 1, 1));
  EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, CheckBoxTogglesOnClickAndReportsOnlyRealChangesFromCode) {
  // Two clicks log twice and leave the box unticked. Of the three calls from code only the middle
  // one changes the state, which gives the third entry.
  app.UserClick(*check);
  app.UserClick(*check);
  check->SetChecked(false);  // already unchecked
  check->SetChecked(true);
  check->SetChecked(true);
  EXPECT_TRUE(check->Checked());
  EXPECT_EQ(log,
            (std::vector<std::string>{"click:CheckBox1", "click:CheckBox1", "click:CheckBox1"}));
}

TEST_F(InputTest, DoubleClickOnLabelRunsOnlyItsDoubleClickHandler) {
  // The fixture gives the label only a double-click handler; without this one the test could not
  // tell whether a double click also runs the click handler.
  label->OnClick = Note("click");
  app.UserDblClick(*label);
  EXPECT_EQ(log, (std::vector<std::string>{"dblclick:Label5"}));
}

TEST_F(InputTest, NothingIsTakenAfterTheMainFormClosed) {
  app.UserClose(*main);
  EXPECT_TRUE(app.Terminated());
  EXPECT_EQ(TryEverything(), 0);
}

TEST(LoadingTest, HandlersDoNotRunWhileTheFormIsBuilt) {
  struct Built : Form {
    explicit Built(Application& app, std::vector<std::string>& log) : Form(app, "Form1") {
      auto* edit = Add<Edit>("Edit1");
      edit->OnChange = [&log](Control*) { log.push_back("change"); };
      edit->SetText("10");
      auto* up = Add<UpDown>("UpDown1");
      up->SetAssociate(edit);
      // Position 5 replaces the edit's "10" through the association. OnCreate runs once the
      // constructor is done, so it reports that final text as "create 5".
      up->SetPosition(5);
      auto* check = Add<CheckBox>("CheckBox1");
      check->OnClick = [&log](Control*) { log.push_back("click"); };
      check->SetChecked(true);
      OnCreate = [&log, edit](Control*) { log.push_back("create " + edit->Text()); };
    }
  };
  std::vector<std::string> log;
  Application app;
  app.CreateForm<Built>(log);
  EXPECT_EQ(log, (std::vector<std::string>{"create 5"}));
}

TEST(LoadingTest, ControlsInheritTheFontOfTheirParentAndKeepUniqueNames) {
  Application app;
  auto& form = app.CreateForm<Window>("Form1");
  form.SetFontHeight(-13);
  auto* box = form.Add<GroupBox>("GroupBox1");
  box->SetFontBold(true);
  auto* label = form.Add<Label>("Label1", *box);
  EXPECT_EQ(label->Font().height, -13);
  EXPECT_TRUE(label->Font().bold);
  EXPECT_EQ(form.FindControl("Label1"), label);
  EXPECT_EQ(form.FindControl("Label2"), nullptr);
  // The first Label1 sits in the group box and this one would sit directly on the form, so a name
  // must be unique across the whole form.
  EXPECT_THROW(form.Add<Label>("Label1"), std::logic_error);
  EXPECT_THROW(form.Add<Label>("Label3", *label), std::logic_error);  // not a container
  EXPECT_EQ(form.Controls().size(), 2u);
}

}  // namespace
}  // namespace zardi::test
