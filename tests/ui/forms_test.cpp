#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "season/season.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"
#include "toolkit/application.h"
#include "ui/main_window.h"
#include "ui/opponent_dialog.h"
#include "ui/password_dialog.h"
#include "ui/price_adviser.h"
#include "ui/program.h"
#include "ui/report_viewer.h"
#include "ui/team_setup_dialog.h"

namespace zardi {
namespace {

// --- forms that note which handler an event ran

#define ZARDI_RECORD(handler) \
  void handler(Control*) override { calls.push_back(#handler); }
// Mouse-move handlers also take the cursor coordinates, so they need an override of their own
// signature. The coordinates are dropped and only the handler's name is kept.
#define ZARDI_RECORD_MOVE(handler) \
  void handler(Control*, int, int) override { calls.push_back(#handler); }

class RecordingForm1 : public TForm1 {
 public:
  using TForm1::TForm1;
  std::vector<std::string> calls;

  ZARDI_RECORD(FormCreate)
  ZARDI_RECORD(FormActivate)
  ZARDI_RECORD(FormDestroy)
  ZARDI_RECORD(Edit10Change)
  ZARDI_RECORD(CheckBox7Click)
  ZARDI_RECORD(Edit9Exit)
  ZARDI_RECORD(Label5DblClick)
  ZARDI_RECORD(Edit1Change)
  ZARDI_RECORD(Edit5Exit)
  ZARDI_RECORD(Edit7Exit)
  ZARDI_RECORD(Edit2Change)
  ZARDI_RECORD(Edit4Exit)
  ZARDI_RECORD(Edit6Exit)
  ZARDI_RECORD(CheckBox1Click)
  ZARDI_RECORD(CheckBox2Click)
  ZARDI_RECORD(CheckBox3Click)
  ZARDI_RECORD(CheckBox4Click)
  ZARDI_RECORD(CheckBox5Click)
  ZARDI_RECORD(Edit11Exit)
  ZARDI_RECORD(ComboBox2Change)
  ZARDI_RECORD(ComboBox3Change)
  ZARDI_RECORD(ComboBox4Change)
  ZARDI_RECORD(Edit16Change)
  ZARDI_RECORD(ComboBox5Change)
  ZARDI_RECORD(ComboBox6Change)
  ZARDI_RECORD(ComboBox7Change)
  ZARDI_RECORD(ComboBox11Change)
  ZARDI_RECORD(ComboBox10Change)
  ZARDI_RECORD(Edit45Exit)
  ZARDI_RECORD(Edit19Change)
  ZARDI_RECORD(Edit19Exit)
  ZARDI_RECORD(Edit18Change)
  ZARDI_RECORD(Button1Click)
  ZARDI_RECORD(Edit41Change)
  ZARDI_RECORD(Edit42Change)
  ZARDI_RECORD(Edit42Exit)
  ZARDI_RECORD(Button7Click)
  ZARDI_RECORD(Button3Click)
  ZARDI_RECORD(Button4Click)
  ZARDI_RECORD(Button5Click)
  ZARDI_RECORD(Button8Click)
  ZARDI_RECORD(Button2Click)
  ZARDI_RECORD(Button9Click)
  ZARDI_RECORD(Image1Click)
  ZARDI_RECORD_MOVE(Image1MouseMove)
  ZARDI_RECORD_MOVE(Image2MouseMove)
  ZARDI_RECORD(Button6Click)
  ZARDI_RECORD(Label19DblClick)
};

// The creation handler still does its work: the dialog tests need the copied header.
class RecordingForm3 : public TForm3 {
 public:
  using TForm3::TForm3;
  std::vector<std::string> calls;

  // Raising OnCreate again through the binding table repeats the copying as well, but still notes
  // just one name.
  void FormCreate(Control* sender) override {
    calls.push_back("FormCreate");
    TForm3::FormCreate(sender);
  }
  ZARDI_RECORD(Edit1Exit)
  ZARDI_RECORD(Edit2Exit)
  ZARDI_RECORD(ComboBox1Change)
  ZARDI_RECORD(Edit3Change)
  ZARDI_RECORD(CheckBox1Click)
  ZARDI_RECORD(Button1Click)
};

class RecordingForm2 : public TForm2 {
 public:
  using TForm2::TForm2;
  std::vector<std::string> calls;

  ZARDI_RECORD(Button1Click)
};

// The creation handler is passed on to TForm4 here too, because the id dialog test reads the text
// that Edit1 starts with. The button's handler is only noted.
class RecordingForm4 : public TForm4 {
 public:
  using TForm4::TForm4;
  std::vector<std::string> calls;

  void FormCreate(Control* sender) override {
    calls.push_back("FormCreate");
    TForm4::FormCreate(sender);
  }
  ZARDI_RECORD(BitBtn1Click)
};

// Since the click handler is only noted, an Ok result from this dialog has to come from the
// button's own ModalResult, not from code in TForm5::BitBtn1Click.
class RecordingForm5 : public TForm5 {
 public:
  using TForm5::TForm5;
  std::vector<std::string> calls;

  ZARDI_RECORD(BitBtn1Click)
};

#undef ZARDI_RECORD
#undef ZARDI_RECORD_MOVE

// The program starts in a folder of its own, so nothing a start-up might read is found and no
// test meets the files of another running beside it.
ProgramSettings IsolatedSettings(const testing::TempDir& startDir) {
  ProgramSettings settings;
  // Only the start folder is set; the other settings keep their defaults.
  settings.startDir = startDir.path();
  return settings;
}

// All five windows as the program creates them.
class ProgramTest : public ::testing::Test {
 protected:
  // The ports must be in place before the windows are created, because CreateProgramForms already
  // shows the main window and runs its first activation.
  ProgramTest() {
    app.SetPorts(&ports);
    CreateProgramForms(app, IsolatedSettings(startDir));
  }

  // Members are destroyed in reverse order, so app goes first, while the ports it was given by
  // address and the start folder still exist. Keep app declared last.
  testing::TempDir startDir;
  testing::FakePorts ports;
  Application app;
};

// Both ends are included: Numbered("UpDown", 1, 3) gives UpDown1, UpDown2 and UpDown3. If first is
// greater than last, the result is empty.
std::vector<std::string> Numbered(const std::string& prefix, int first, int last) {
  std::vector<std::string> names;
  for (int n = first; n <= last; ++n) names.push_back(prefix + std::to_string(n));
  return names;
}

// Appends b to a copy of a, which bridges gaps in the numbering: Join(Numbered("Edit", 1, 9),
// Numbered("Edit", 11, 16)) gives 15 names without Edit10.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// --- program entry

// The entry shows only the main window; on a first run its activation brings up the team setup
// dialog beside it.
TEST_F(ProgramTest, CreatesTheWindowsInOrderAndShowsTheMainOne) {
  EXPECT_EQ(app.Title(), kApplicationTitle);
  const std::vector<Form*> forms = app.Forms();
  // An ASSERT, since the indexes below would read past the end of a shorter list.
  ASSERT_EQ(forms.size(), 6u);
  EXPECT_NE(dynamic_cast<TForm1*>(forms[0]), nullptr);
  EXPECT_NE(dynamic_cast<TForm2*>(forms[1]), nullptr);
  EXPECT_NE(dynamic_cast<TForm3*>(forms[2]), nullptr);
  EXPECT_NE(dynamic_cast<TForm4*>(forms[3]), nullptr);
  EXPECT_NE(dynamic_cast<TForm5*>(forms[4]), nullptr);
  EXPECT_NE(dynamic_cast<TForm6*>(forms[5]), nullptr);
  for (std::size_t i = 0; i < forms.size(); ++i) {
    EXPECT_EQ(forms[i]->Name(), "Form" + std::to_string(i + 1));
    // Index 0 is Form1 and index 2 is Form3, the team setup dialog; the other windows exist from
    // the start but stay hidden.
    EXPECT_EQ(forms[i]->Visible(), i == 0 || i == 2) << forms[i]->Name();
  }
  EXPECT_EQ(app.MainForm(), forms[0]);
  // The dialog that came up last is the active form, while the main form remains Form1.
  EXPECT_EQ(app.ActiveForm(), forms[2]);
}

TEST_F(ProgramTest, TheMainWindowOwnsTheSeasonAndTheRunsValues) {
  auto& form1 = static_cast<TForm1&>(*app.MainForm());
  // Compares addresses, not contents: ProgramSeason has to hand out the main window's own season,
  // as an equal copy would miss later edits.
  EXPECT_EQ(&ProgramSeason(app), &form1.season);
  for (const char* name : {"Form2", "Form3", "Form4", "Form5"}) {
    Form* form = app.FindForm(name);
    // Stays null if the window is missing or of another type, because a dynamic_cast of a null
    // pointer or of the wrong type gives null. The comparison below then fails instead of the test
    // crashing.
    TForm1* owner = nullptr;
    if (auto* f = dynamic_cast<TForm2*>(form)) owner = &f->Form1;
    if (auto* f = dynamic_cast<TForm3*>(form)) owner = &f->Form1;
    if (auto* f = dynamic_cast<TForm4*>(form)) owner = &f->Form1;
    if (auto* f = dynamic_cast<TForm5*>(form)) owner = &f->Form1;
    EXPECT_EQ(owner, &form1) << name;
  }
  // A fresh run: the first activation has offered the team setup, expert mode is off.
  EXPECT_EQ(form1.SetupShown, 1);
  EXPECT_FALSE(form1.ExpertMode);
  EXPECT_EQ(form1.TypedPassword, "");
  EXPECT_EQ(form1.OpponentId, 0);
  EXPECT_EQ(form1.HoveredMatch, 0);
  EXPECT_EQ(form1.settings.startDir, startDir.path());
}

// Scenarios cannot see a window's frame: the main window and the dialogs must not be resizable
// (so they have no maximize button), the adviser and the report viewer are, and the two
// dialogs that must be left through their buttons have no close box.
TEST_F(ProgramTest, WindowFramesLeaveOnlyTheIntendedWayOut) {
  EXPECT_NE(app.FindForm("Form1")->BorderStyle(), BorderStyle::Sizeable);
  for (const char* name : {"Form3", "Form4", "Form5"}) {
    EXPECT_EQ(app.FindForm(name)->BorderStyle(), BorderStyle::Dialog) << name;
  }
  for (const char* name : {"Form2", "Form6"}) {
    EXPECT_EQ(app.FindForm(name)->BorderStyle(), BorderStyle::Sizeable) << name;
  }
  EXPECT_TRUE(app.FindForm("Form1")->SystemMenu());
  EXPECT_FALSE(app.FindForm("Form3")->SystemMenu());
  EXPECT_FALSE(app.FindForm("Form5")->SystemMenu());
  for (const char* name : {"Form4", "Form5"}) {
    auto* ok = static_cast<BitBtn*>(app.FindForm(name)->FindControl("BitBtn1"));
    EXPECT_EQ(ok->GlyphKind(), BitBtnKind::Ok) << name;
    EXPECT_EQ(ok->ModalResult(), ModalResult::Ok) << name;
  }
}

TEST(ProgramSeasonTest, RefusesAnApplicationWithoutTheProgramsWindows) {
  Application app;
  // With no forms created there is no main window to take the season from, and the call must
  // report that by throwing.
  EXPECT_THROW(ProgramSeason(app), std::logic_error);
}

// --- which controls there are, of which kind, in which container

struct Family {
  // Name of the direct container. For a control that sits on the window itself, this is the form's
  // own name.
  const char* parent;
  ControlKind kind;
  std::vector<std::string> names;
};

// Works in two passes. The first checks that each listed name exists with the given kind and
// parent; the second walks the form's controls and reports those the table does not list. The
// order of families and names does not matter.
void ExpectFamilies(const Form& form, const std::vector<Family>& families) {
  std::set<std::string> listed;
  for (const Family& family : families) {
    for (const std::string& name : family.names) {
      SCOPED_TRACE(form.Name() + "." + name);
      listed.insert(name);
      const Control* control = form.FindControl(name);
      // A failed ASSERT leaves this function at once, so the remaining names and the second pass
      // are skipped, but the calling test goes on to its next statement.
      ASSERT_NE(control, nullptr);
      // Kinds are compared by name so that a failure prints readable text. Wrapping one side in
      // std::string makes this a comparison of characters, not of pointers.
      EXPECT_EQ(ControlKindName(control->Kind()), std::string(ControlKindName(family.kind)));
      ASSERT_NE(control->Parent(), nullptr);
      EXPECT_EQ(control->Parent()->Name(), family.parent);
    }
  }
  // The set holds a name at most once, so count is 1 for a listed control and 0 for one that was
  // added to the window but not to the table.
  for (const Control* control : form.Controls()) {
    EXPECT_EQ(listed.count(control->Name()), 1u)
        << "unexpected " << form.Name() << "." << control->Name();
  }
}

TEST_F(ProgramTest, MainWindowHasEveryControlInItsContainer) {
  const Form& form1 = *app.FindForm("Form1");
  ExpectFamilies(
      form1,
      {
          {"Form1",
           ControlKind::Label,
           {"Label11", "Label12", "Label45", "Label13", "Label17", "Label21", "Label18", "Label43",
            "Label20", "Label50", "Label44", "Label19", "Label42", "Label40", "Label41", "Label38",
            "Label39", "Label58"}},
          {"Form1",
           ControlKind::Edit,
           {"Edit10", "Edit17", "Edit45", "Edit19", "Edit18", "Edit41", "Edit42", "Edit43",
            "Edit44"}},
          {"Form1", ControlKind::UpDown, {"UpDown6", "UpDown4", "UpDown5"}},
          {"Form1", ControlKind::CheckBox, {"CheckBox7", "CheckBox6"}},
          {"Form1", ControlKind::ComboBox, {"ComboBox11", "ComboBox9", "ComboBox10"}},
          {"Form1",
           ControlKind::Button,
           {"Button9", "Button1", "Button7", "Button3", "Button4", "Button5", "Button8",
            "Button2"}},
          {"Form1", ControlKind::ProgressBar, {"ProgressBar1"}},
          {"Form1", ControlKind::WebView, {"CppWebBrowser1"}},
          {"Form1", ControlKind::GroupBox, {"GroupBox1"}},
          {"Form1", ControlKind::Panel, {"Panel2", "Panel1"}},
          {"GroupBox1", ControlKind::Label,
           Join(Numbered("Label", 1, 10), {"Label14", "Label15", "Label16"})},
          {"GroupBox1", ControlKind::Edit, Join(Numbered("Edit", 1, 9), Numbered("Edit", 11, 16))},
          {"GroupBox1", ControlKind::UpDown, Numbered("UpDown", 1, 3)},
          {"GroupBox1", ControlKind::CheckBox, Numbered("CheckBox", 1, 5)},
          {"GroupBox1", ControlKind::ComboBox, Numbered("ComboBox", 1, 8)},
          {"Panel2", ControlKind::Image, {"Image1", "Image2"}},
          {"Panel2",
           ControlKind::Label,
           {"Label46", "Label51", "Label47", "Label52", "Label53", "Label48", "Label56", "Label49",
            "Label57"}},
          {"Panel1", ControlKind::Label, Numbered("Label", 22, 37)},
          {"Panel1", ControlKind::Edit, Join(Numbered("Edit", 21, 40), {"Edit46"})},
          {"Panel1", ControlKind::Button, {"Button6"}},
      });

  for (const char* name : {"OpenDialog1", "SaveDialog1"}) {
    auto* dialog = dynamic_cast<FileDialog*>(form1.FindComponent(name));
    ASSERT_NE(dialog, nullptr) << name;
    EXPECT_EQ(dialog->Filter(), "Старый формат|*.kom") << name;
    EXPECT_EQ(dialog->DefaultExt(), "") << name;
  }
  EXPECT_EQ(static_cast<FileDialog*>(form1.FindComponent("OpenDialog1"))->DialogKind(),
            FileDialog::Kind::Open);
  EXPECT_EQ(static_cast<FileDialog*>(form1.FindComponent("SaveDialog1"))->DialogKind(),
            FileDialog::Kind::Save);
}

TEST_F(ProgramTest, DialogsHaveEveryControl) {
  ExpectFamilies(*app.FindForm("Form2"), {
                                             {"Form2", ControlKind::WebView, {"CppWebBrowser1"}},
                                             {"Form2", ControlKind::Button, {"Button1"}},
                                         });
  ExpectFamilies(*app.FindForm("Form3"), {
                                             {"Form3", ControlKind::Label, Numbered("Label", 1, 4)},
                                             {"Form3", ControlKind::Edit, Numbered("Edit", 1, 3)},
                                             {"Form3", ControlKind::ComboBox, {"ComboBox1"}},
                                             {"Form3", ControlKind::UpDown, {"UpDown1"}},
                                             {"Form3", ControlKind::CheckBox, {"CheckBox1"}},
                                             {"Form3", ControlKind::Button, {"Button1"}},
                                         });
  ExpectFamilies(*app.FindForm("Form4"), {
                                             {"Form4", ControlKind::Label, {"Label1", "Label2"}},
                                             {"Form4", ControlKind::Edit, {"Edit1"}},
                                             {"Form4", ControlKind::BitBtn, {"BitBtn1"}},
                                         });
  ExpectFamilies(*app.FindForm("Form5"), {
                                             {"Form5", ControlKind::Label, {"Label1"}},
                                             {"Form5", ControlKind::Edit, {"Edit1"}},
                                             {"Form5", ControlKind::BitBtn, {"BitBtn1"}},
                                         });
}

// The handlers reach controls through the members, the scenarios through the names: both must
// be the same control.
using Member = std::pair<const Control*, const char*>;
// Needs a local variable f that refers to the form. ZARDI_MEMBER(Edit10) becomes Member {
// f.Edit10, "Edit10" }, so the member and the name it is looked up by cannot drift apart.
#define ZARDI_MEMBER(name) \
  Member { f.name, #name }

// Every control of the form has its member.
void ExpectMembers(const Form& form, const std::vector<Member>& members) {
  // The loop below sees only what the list holds; the equal size is what catches a control that
  // has no entry in it.
  EXPECT_EQ(members.size(), form.Controls().size()) << form.Name();
  for (const auto& [control, name] : members) {
    // Compares pointers, so two members assigned the wrong way round fail even if both controls
    // are of the same kind.
    EXPECT_EQ(control, form.FindControl(name)) << form.Name() << "." << name;
  }
}

TEST_F(ProgramTest, MembersAreTheControlsOfTheirNames) {
  {
    auto& f = static_cast<TForm1&>(*app.FindForm("Form1"));
    ExpectMembers(
        f, {ZARDI_MEMBER(Label11),    ZARDI_MEMBER(Edit10),       ZARDI_MEMBER(UpDown6),
            ZARDI_MEMBER(CheckBox7),  ZARDI_MEMBER(Label12),      ZARDI_MEMBER(Label45),
            ZARDI_MEMBER(Button9),    ZARDI_MEMBER(Edit17),       ZARDI_MEMBER(UpDown4),
            ZARDI_MEMBER(Label13),    ZARDI_MEMBER(GroupBox1),    ZARDI_MEMBER(ComboBox1),
            ZARDI_MEMBER(Edit9),      ZARDI_MEMBER(Label5),       ZARDI_MEMBER(Label6),
            ZARDI_MEMBER(Label7),     ZARDI_MEMBER(Label8),       ZARDI_MEMBER(Edit1),
            ZARDI_MEMBER(UpDown1),    ZARDI_MEMBER(Edit3),        ZARDI_MEMBER(Edit5),
            ZARDI_MEMBER(Edit7),      ZARDI_MEMBER(Edit2),        ZARDI_MEMBER(UpDown2),
            ZARDI_MEMBER(Edit4),      ZARDI_MEMBER(Edit6),        ZARDI_MEMBER(Edit8),
            ZARDI_MEMBER(Label2),     ZARDI_MEMBER(CheckBox1),    ZARDI_MEMBER(CheckBox2),
            ZARDI_MEMBER(CheckBox3),  ZARDI_MEMBER(CheckBox4),    ZARDI_MEMBER(CheckBox5),
            ZARDI_MEMBER(Edit11),     ZARDI_MEMBER(Edit12),       ZARDI_MEMBER(Edit13),
            ZARDI_MEMBER(Edit14),     ZARDI_MEMBER(Edit15),       ZARDI_MEMBER(Label1),
            ZARDI_MEMBER(ComboBox2),  ZARDI_MEMBER(Label3),       ZARDI_MEMBER(ComboBox3),
            ZARDI_MEMBER(Label4),     ZARDI_MEMBER(ComboBox4),    ZARDI_MEMBER(Label9),
            ZARDI_MEMBER(Edit16),     ZARDI_MEMBER(UpDown3),      ZARDI_MEMBER(Label10),
            ZARDI_MEMBER(ComboBox5),  ZARDI_MEMBER(Label14),      ZARDI_MEMBER(ComboBox6),
            ZARDI_MEMBER(Label15),    ZARDI_MEMBER(ComboBox7),    ZARDI_MEMBER(Label16),
            ZARDI_MEMBER(ComboBox8),  ZARDI_MEMBER(Label17),      ZARDI_MEMBER(ComboBox11),
            ZARDI_MEMBER(Label21),    ZARDI_MEMBER(ComboBox9),    ZARDI_MEMBER(Label18),
            ZARDI_MEMBER(ComboBox10), ZARDI_MEMBER(Label43),      ZARDI_MEMBER(Edit45),
            ZARDI_MEMBER(CheckBox6),  ZARDI_MEMBER(Label20),      ZARDI_MEMBER(Edit19),
            ZARDI_MEMBER(Label50),    ZARDI_MEMBER(Label44),      ZARDI_MEMBER(Label19),
            ZARDI_MEMBER(Edit18),     ZARDI_MEMBER(UpDown5),      ZARDI_MEMBER(Label42),
            ZARDI_MEMBER(Label40),    ZARDI_MEMBER(Label41),      ZARDI_MEMBER(Button1),
            ZARDI_MEMBER(Edit41),     ZARDI_MEMBER(Edit42),       ZARDI_MEMBER(Label38),
            ZARDI_MEMBER(Edit43),     ZARDI_MEMBER(Edit44),       ZARDI_MEMBER(Label39),
            ZARDI_MEMBER(Button7),    ZARDI_MEMBER(ProgressBar1), ZARDI_MEMBER(CppWebBrowser1),
            ZARDI_MEMBER(Button3),    ZARDI_MEMBER(Button4),      ZARDI_MEMBER(Button5),
            ZARDI_MEMBER(Button8),    ZARDI_MEMBER(Button2),      ZARDI_MEMBER(Label58),
            ZARDI_MEMBER(Panel2),     ZARDI_MEMBER(Image1),       ZARDI_MEMBER(Label46),
            ZARDI_MEMBER(Label51),    ZARDI_MEMBER(Label47),      ZARDI_MEMBER(Label52),
            ZARDI_MEMBER(Label53),    ZARDI_MEMBER(Image2),       ZARDI_MEMBER(Label48),
            ZARDI_MEMBER(Label56),    ZARDI_MEMBER(Label49),      ZARDI_MEMBER(Label57),
            ZARDI_MEMBER(Panel1),     ZARDI_MEMBER(Label22),      ZARDI_MEMBER(Label23),
            ZARDI_MEMBER(Label24),    ZARDI_MEMBER(Label25),      ZARDI_MEMBER(Label26),
            ZARDI_MEMBER(Label27),    ZARDI_MEMBER(Label28),      ZARDI_MEMBER(Label29),
            ZARDI_MEMBER(Label30),    ZARDI_MEMBER(Label31),      ZARDI_MEMBER(Label32),
            ZARDI_MEMBER(Label33),    ZARDI_MEMBER(Label34),      ZARDI_MEMBER(Label35),
            ZARDI_MEMBER(Label36),    ZARDI_MEMBER(Label37),      ZARDI_MEMBER(Edit21),
            ZARDI_MEMBER(Edit22),     ZARDI_MEMBER(Edit23),       ZARDI_MEMBER(Edit24),
            ZARDI_MEMBER(Edit25),     ZARDI_MEMBER(Edit46),       ZARDI_MEMBER(Edit26),
            ZARDI_MEMBER(Edit27),     ZARDI_MEMBER(Edit28),       ZARDI_MEMBER(Edit29),
            ZARDI_MEMBER(Edit30),     ZARDI_MEMBER(Edit31),       ZARDI_MEMBER(Edit32),
            ZARDI_MEMBER(Edit33),     ZARDI_MEMBER(Edit34),       ZARDI_MEMBER(Edit35),
            ZARDI_MEMBER(Edit36),     ZARDI_MEMBER(Edit37),       ZARDI_MEMBER(Edit38),
            ZARDI_MEMBER(Edit39),     ZARDI_MEMBER(Edit40),       ZARDI_MEMBER(Button6)});
    EXPECT_EQ(f.OpenDialog1, f.FindComponent("OpenDialog1"));
    EXPECT_EQ(f.SaveDialog1, f.FindComponent("SaveDialog1"));
  }
  {
    auto& f = static_cast<TForm2&>(*app.FindForm("Form2"));
    ExpectMembers(f, {ZARDI_MEMBER(CppWebBrowser1), ZARDI_MEMBER(Button1)});
  }
  {
    auto& f = static_cast<TForm3&>(*app.FindForm("Form3"));
    ExpectMembers(f, {ZARDI_MEMBER(Label1), ZARDI_MEMBER(Edit1), ZARDI_MEMBER(Label2),
                      ZARDI_MEMBER(Edit2), ZARDI_MEMBER(Label3), ZARDI_MEMBER(ComboBox1),
                      ZARDI_MEMBER(Label4), ZARDI_MEMBER(Edit3), ZARDI_MEMBER(UpDown1),
                      ZARDI_MEMBER(CheckBox1), ZARDI_MEMBER(Button1)});
  }
  {
    auto& f = static_cast<TForm4&>(*app.FindForm("Form4"));
    ExpectMembers(f, {ZARDI_MEMBER(Label1), ZARDI_MEMBER(Label2), ZARDI_MEMBER(Edit1),
                      ZARDI_MEMBER(BitBtn1)});
  }
  {
    auto& f = static_cast<TForm5&>(*app.FindForm("Form5"));
    ExpectMembers(f, {ZARDI_MEMBER(Label1), ZARDI_MEMBER(Edit1), ZARDI_MEMBER(BitBtn1)});
  }
}

#undef ZARDI_MEMBER

// --- rules that hold for every control of every window

TEST_F(ProgramTest, EveryHintIsShown) {
  for (const Form* form : app.Forms()) {
    for (const Control* c : form->Controls()) {
      // A hint text alone shows nothing to the user; ShowHint has to be on as well. Controls
      // without a hint text are not restricted.
      if (!c->Hint().empty()) {
        EXPECT_TRUE(c->ShowHint()) << form->Name() << "." << c->Name();
      }
    }
  }
}

TEST_F(ProgramTest, EveryUpDownSitsRightOfItsEditAndShowsItsPosition) {
  int upDowns = 0;
  for (const Form* form : app.Forms()) {
    for (const Control* c : form->Controls()) {
      const auto* upDown = dynamic_cast<const UpDown*>(c);
      if (upDown == nullptr) continue;
      ++upDowns;
      SCOPED_TRACE(form->Name() + "." + c->Name());
      const Edit* edit = upDown->Associate();
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(edit->Parent(), upDown->Parent());
      // The up-down starts exactly where its edit ends: an edit at left 56 with a width of 25
      // needs its up-down at 81. Both positions count from the same container, which the parent
      // check above ensures.
      EXPECT_EQ(edit->Left() + edit->Width(), upDown->Left());
      EXPECT_EQ(edit->Top(), upDown->Top());
      EXPECT_EQ(edit->Height(), upDown->Height());
      // Compares the two as start-up left them, so a start text set in the edit that differs from
      // the position is found here.
      EXPECT_EQ(edit->Text(), std::to_string(upDown->Position()));
      EXPECT_LE(upDown->Min(), upDown->Position());
      EXPECT_LE(upDown->Position(), upDown->Max());
    }
  }
  // Six on the main window and one in the team setup dialog. The count also keeps the test from
  // passing when the loop finds no up-downs at all.
  EXPECT_EQ(upDowns, 7);
}

TEST_F(ProgramTest, EveryComboBoxShowsOneOfItsItems) {
  for (const Form* form : app.Forms()) {
    for (const Control* c : form->Controls()) {
      const auto* combo = dynamic_cast<const ComboBox*>(c);
      if (combo == nullptr) continue;
      SCOPED_TRACE(form->Name() + "." + c->Name());
      // An index of -1 means that nothing is selected. Both bounds are ASSERTs because the index
      // is used on the item list right below.
      ASSERT_GE(combo->ItemIndex(), 0);
      ASSERT_LT(combo->ItemIndex(), static_cast<int>(combo->Items().size()));
      EXPECT_EQ(combo->Text(), combo->Items()[static_cast<std::size_t>(combo->ItemIndex())]);
    }
  }
}

TEST_F(ProgramTest, EveryShownControlLiesInsideItsContainer) {
  for (const Form* form : app.Forms()) {
    for (const Control* c : form->Controls()) {
      // The coefficient panel lies beyond the window's edge until the window is widened.
      if (!c->Visible()) continue;
      SCOPED_TRACE(form->Name() + "." + c->Name());
      // Positions count from the direct container, so a control in GroupBox1 is measured against
      // GroupBox1 and not against the window.
      const Control& parent = *c->Parent();
      EXPECT_GE(c->Left(), 0);
      EXPECT_GE(c->Top(), 0);
      // Touching the edge is allowed: a control at left 10 with a width of 90 just fits a
      // container 100 wide.
      EXPECT_LE(c->Left() + c->Width(), parent.Width());
      EXPECT_LE(c->Top() + c->Height(), parent.Height());
    }
  }
}

TEST_F(ProgramTest, EveryWindowUsesTheClassicFont) {
  for (const Form* form : app.Forms()) {
    EXPECT_EQ(form->Font().name, "MS Sans Serif") << form->Name();
    EXPECT_EQ(form->Font().height, -11) << form->Name();
    for (const Control* c : form->Controls()) {
      // For controls only the font name is checked, not the height, so a label may use another
      // size.
      EXPECT_EQ(c->Font().name, "MS Sans Serif") << form->Name() << "." << c->Name();
    }
  }
}

TEST_F(ProgramTest, MainWindowButtonsAreOffTheTabChainAndItsCheckBoxesExplainThemselves) {
  for (const Control* c : app.FindForm("Form1")->Controls()) {
    SCOPED_TRACE(c->Name());
    // Tab then moves through the entry fields without stopping at the buttons, which remain
    // reachable with the mouse.
    if (c->Kind() == ControlKind::Button) {
      EXPECT_FALSE(c->TabStop());
    }
    if (c->Kind() == ControlKind::CheckBox) {
      EXPECT_FALSE(c->Hint().empty());
      EXPECT_TRUE(c->ShowHint());
    }
  }
}

// --- which handler every event runs

enum class Event { Create, Activate, Destroy, Change, Exit, Click, DblClick, MouseMove };
// ExpectBindings walks this list to find stray handlers, so a new Event value must be added here
// too, or its bindings go unchecked. EventName and NotifySlot need a case for it as well.
constexpr Event kAllEvents[] = {Event::Create, Event::Activate, Event::Destroy,  Event::Change,
                                Event::Exit,   Event::Click,    Event::DblClick, Event::MouseMove};

const char* EventName(Event e) {
  // Without a default label the compiler can warn about an Event value that has no case. The
  // return after the switch covers values outside the enum.
  switch (e) {
    case Event::Create:
      return "OnCreate";
    case Event::Activate:
      return "OnActivate";
    case Event::Destroy:
      return "OnDestroy";
    case Event::Change:
      return "OnChange";
    case Event::Exit:
      return "OnExit";
    case Event::Click:
      return "OnClick";
    case Event::DblClick:
      return "OnDblClick";
    case Event::MouseMove:
      return "OnMouseMove";
  }
  return "?";
}

// The notify slot of an event, or nullptr where the control has no such event.
NotifyEvent* NotifySlot(Control& c, Event e) {
  // Null for an ordinary control. The create, activate and destroy events exist on windows only,
  // while the exit, click and double-click slots belong to any Control, a form included.
  auto* form = dynamic_cast<Form*>(&c);
  switch (e) {
    case Event::Create:
      return form != nullptr ? &form->OnCreate : nullptr;
    case Event::Activate:
      return form != nullptr ? &form->OnActivate : nullptr;
    case Event::Destroy:
      return form != nullptr ? &form->OnDestroy : nullptr;
    case Event::Change:
      // OnChange is declared separately by Edit and ComboBox, so the control's real type decides
      // which slot is meant. Other kinds have none.
      if (auto* edit = dynamic_cast<Edit*>(&c)) return &edit->OnChange;
      if (auto* combo = dynamic_cast<ComboBox*>(&c)) return &combo->OnChange;
      return nullptr;
    case Event::Exit:
      return &c.OnExit;
    case Event::Click:
      return &c.OnClick;
    case Event::DblClick:
      return &c.OnDblClick;
    case Event::MouseMove:
      // A mouse-move handler has another signature and does not fit a NotifyEvent pointer; IsBound
      // and Raise deal with it before they ask for a slot.
      return nullptr;
  }
  return nullptr;
}

bool IsBound(Control& c, Event e) {
  if (e == Event::MouseMove) return static_cast<bool>(c.OnMouseMove);
  NotifyEvent* slot = NotifySlot(c, e);
  // False both when the control has no such event and when it has the slot but nothing is assigned
  // to it.
  return slot != nullptr && static_cast<bool>(*slot);
}

// Calls the slot directly, past any rule about visible or enabled controls, so hidden controls can
// be tested too. The event must be bound, because the slot is used unchecked; ExpectBindings
// asserts that first. The coordinates 10 and 20 carry no meaning, as the recorder drops them.
void Raise(Control& c, Event e) {
  if (e == Event::MouseMove) {
    c.OnMouseMove(&c, 10, 20);
  } else {
    (*NotifySlot(c, e))(&c);
  }
}

struct Binding {
  std::string control;  // the form's own name for its window events
  Event event;
  std::string handler;
};

// Each bound event runs exactly its handler, and no event outside the table is bound at all.
void ExpectBindings(Form& form, std::vector<std::string>& calls,
                    const std::vector<Binding>& table) {
  // The pairs the table accounts for. The second pass leaves these out and expects the remaining
  // events to be unbound.
  std::set<std::pair<std::string, Event>> bound;
  for (const Binding& b : table) {
    SCOPED_TRACE(form.Name() + "." + b.control + " " + EventName(b.event));
    bound.insert({b.control, b.event});
    // A form is not among its own controls, so an entry that carries the form's name means the
    // window itself.
    Control* c = b.control == form.Name() ? &form : form.FindControl(b.control);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(IsBound(*c, b.event));
    // Clearing before each event lets the comparison below demand exactly one entry, which fails
    // if the handler did not run, ran twice or set off another recorded one.
    calls.clear();
    Raise(*c, b.event);
    EXPECT_EQ(calls, std::vector<std::string>{b.handler});
  }
  std::vector<Control*> all = form.Controls();
  // Controls() leaves out the form itself, so it is added here to have its own events checked for
  // stray handlers too.
  all.push_back(&form);
  for (Control* c : all) {
    for (Event e : kAllEvents) {
      if (bound.count({c->Name(), e}) != 0) continue;
      EXPECT_FALSE(IsBound(*c, e)) << form.Name() << "." << c->Name() << " " << EventName(e);
    }
    // OnEnter is not one of the Event values and no table can list it, so it must be unbound on
    // each control and on the form.
    EXPECT_FALSE(static_cast<bool>(c->OnEnter)) << form.Name() << "." << c->Name() << " OnEnter";
  }
}

class BindingTest : public ::testing::Test {
 protected:
  // Creates the main window but does not show it, so its activation has not run when a test
  // starts. Tests that need a visible window call ShowMainForm themselves.
  BindingTest() {
    app.SetPorts(&ports);
    form1 = &app.CreateForm<RecordingForm1>(IsolatedSettings(startDir));
  }

  testing::TempDir startDir;
  testing::FakePorts ports;
  Application app;
  RecordingForm1* form1 = nullptr;
};

TEST_F(BindingTest, CreatingTheMainWindowRunsFormCreateOnce) {
  // Comparing the whole list also shows that creation sets off none of the other recorded
  // handlers, for instance through start values put into the edits.
  EXPECT_EQ(form1->calls, std::vector<std::string>{"FormCreate"});
}

TEST_F(BindingTest, MainWindowEventsRunTheirHandlersSharedWhereTheyShareOne) {
  const std::vector<Binding> table = {
      {"Form1", Event::Create, "FormCreate"},
      {"Form1", Event::Activate, "FormActivate"},
      {"Form1", Event::Destroy, "FormDestroy"},
      {"Edit10", Event::Change, "Edit10Change"},
      {"CheckBox7", Event::Click, "CheckBox7Click"},
      {"Edit9", Event::Exit, "Edit9Exit"},
      {"Label5", Event::DblClick, "Label5DblClick"},
      {"Edit1", Event::Change, "Edit1Change"},
      {"Edit5", Event::Exit, "Edit5Exit"},
      {"Edit7", Event::Exit, "Edit7Exit"},
      {"Edit8", Event::Exit, "Edit7Exit"},
      {"Edit2", Event::Change, "Edit2Change"},
      {"Edit4", Event::Exit, "Edit4Exit"},
      {"Edit6", Event::Exit, "Edit6Exit"},
      {"CheckBox1", Event::Click, "CheckBox1Click"},
      {"CheckBox2", Event::Click, "CheckBox2Click"},
      {"CheckBox3", Event::Click, "CheckBox3Click"},
      {"CheckBox4", Event::Click, "CheckBox4Click"},
      {"CheckBox5", Event::Click, "CheckBox5Click"},
      {"Edit11", Event::Exit, "Edit11Exit"},
      {"Edit12", Event::Exit, "Edit11Exit"},
      {"Edit13", Event::Exit, "Edit11Exit"},
      {"Edit14", Event::Exit, "Edit11Exit"},
      {"Edit15", Event::Exit, "Edit11Exit"},
      {"ComboBox2", Event::Change, "ComboBox2Change"},
      {"ComboBox3", Event::Change, "ComboBox3Change"},
      {"ComboBox4", Event::Change, "ComboBox4Change"},
      {"Edit16", Event::Change, "Edit16Change"},
      {"ComboBox5", Event::Change, "ComboBox5Change"},
      {"ComboBox6", Event::Change, "ComboBox6Change"},
      {"ComboBox7", Event::Change, "ComboBox7Change"},
      {"ComboBox8", Event::Change, "ComboBox7Change"},
      {"ComboBox11", Event::Change, "ComboBox11Change"},
      {"ComboBox10", Event::Change, "ComboBox10Change"},
      {"Edit45", Event::Exit, "Edit45Exit"},
      {"Edit19", Event::Change, "Edit19Change"},
      {"Edit19", Event::Exit, "Edit19Exit"},
      {"Edit18", Event::Change, "Edit18Change"},
      {"Button1", Event::Click, "Button1Click"},
      {"Edit41", Event::Change, "Edit41Change"},
      {"Edit42", Event::Change, "Edit42Change"},
      {"Edit42", Event::Exit, "Edit42Exit"},
      {"Button7", Event::Click, "Button7Click"},
      {"Button3", Event::Click, "Button3Click"},
      {"Button4", Event::Click, "Button4Click"},
      {"Button5", Event::Click, "Button5Click"},
      {"Button8", Event::Click, "Button8Click"},
      {"Button2", Event::Click, "Button2Click"},
      {"Button9", Event::Click, "Button9Click"},
      {"Image1", Event::Click, "Image1Click"},
      {"Image2", Event::Click, "Image1Click"},
      {"Image1", Event::MouseMove, "Image1MouseMove"},
      {"Image2", Event::MouseMove, "Image2MouseMove"},
      {"Button6", Event::Click, "Button6Click"},
      {"Label19", Event::DblClick, "Label19DblClick"},
  };
  ExpectBindings(*form1, form1->calls, table);
}

TEST_F(BindingTest, DialogEventsRunTheirHandlers) {
  auto& form2 = app.CreateForm<RecordingForm2>(*form1);
  ExpectBindings(form2, form2.calls, {{"Button1", Event::Click, "Button1Click"}});

  auto& form3 = app.CreateForm<RecordingForm3>(*form1);
  ExpectBindings(form3, form3.calls,
                 {
                     {"Form3", Event::Create, "FormCreate"},
                     {"Edit1", Event::Exit, "Edit1Exit"},
                     {"Edit2", Event::Exit, "Edit2Exit"},
                     {"ComboBox1", Event::Change, "ComboBox1Change"},
                     {"Edit3", Event::Change, "Edit3Change"},
                     {"CheckBox1", Event::Click, "CheckBox1Click"},
                     {"Button1", Event::Click, "Button1Click"},
                 });

  auto& form4 = app.CreateForm<RecordingForm4>(*form1);
  ExpectBindings(form4, form4.calls,
                 {
                     {"Form4", Event::Create, "FormCreate"},
                     {"BitBtn1", Event::Click, "BitBtn1Click"},
                 });

  auto& form5 = app.CreateForm<RecordingForm5>(*form1);
  ExpectBindings(form5, form5.calls, {{"BitBtn1", Event::Click, "BitBtn1Click"}});
}

// The user's own gestures reach the shared handlers too, not only a direct call of the event.
TEST_F(BindingTest, UserInputOnSharingControlsRunsTheSharedHandler) {
  app.ShowMainForm();
  // Drops the entries from creating and showing the window, so that only the gestures below are
  // looked at.
  form1->calls.clear();
  // UserLeave returns the control that receives the focus; null would mean that the focus had
  // nowhere to go.
  ASSERT_NE(app.UserLeave(*form1->Edit8), nullptr);
  ASSERT_TRUE(app.UserPick(*form1->ComboBox8, 0));
  ASSERT_TRUE(app.UserClick(*form1->Image2));
  ASSERT_NE(app.UserLeave(*form1->Edit14), nullptr);
  // Looks for the name anywhere in the list instead of comparing the whole list, because one
  // gesture may run further handlers, such as the exit handler of the field that loses the focus.
  const auto has = [&](const std::string& handler) {
    return std::find(form1->calls.begin(), form1->calls.end(), handler) != form1->calls.end();
  };
  EXPECT_TRUE(has("Edit7Exit"));
  EXPECT_TRUE(has("ComboBox7Change"));
  EXPECT_TRUE(has("Image1Click"));
  EXPECT_TRUE(has("Edit11Exit"));
}

// --- the creation handlers of the team setup and opponent id dialogs

struct HeaderCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* label;
  // Counts from 0, as the combo box index does, while the text shown counts from 1: division 2
  // appears as 3й.
  int32_t division;
  const char* teamName;
  int32_t teamId;
  int32_t season;
  uint8_t skipIntertoto;
  // what the dialog shows
  const char* divisionText;
  const char* idText;
  int seasonShown;
  bool skipChecked;
};

// GoogleTest finds this function by the argument's namespace and uses it to describe a failing
// case; without it the struct would be printed as raw bytes. The skip flag is converted to int
// because a uint8_t would be written as a character.
void PrintTo(const HeaderCase& c, std::ostream* os) {
  *os << "division " << c.division << ", id " << c.teamId << ", season " << c.season << ", skip "
      << int{c.skipIntertoto};
}

// BindingTest is a plain fixture, so the parameter interface is added beside it to make GetParam
// and TEST_P available.
class TeamSetupDialogTest : public BindingTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(TeamSetupDialogTest, ShowsTheHeaderAsTheMainWindowLeftIt) {
  const HeaderCase& c = GetParam();
  // A reference into the main window's season. The header has to be filled before the dialog is
  // created, because the creation handler copies it at that moment.
  TSeasonHeader& header = form1->season.Header;
  header.Division = c.division;
  StoreText(header.TeamName, c.teamName);
  header.TeamId = c.teamId;
  header.Season = c.season;
  header.SkipIntertoto = c.skipIntertoto;

  auto& form3 = app.CreateForm<RecordingForm3>(*form1);
  EXPECT_EQ(form3.ComboBox1->ItemIndex(), c.division);
  EXPECT_EQ(form3.ComboBox1->Text(), c.divisionText);
  EXPECT_EQ(form3.Edit1->Text(), c.teamName);
  EXPECT_EQ(form3.Edit2->Text(), c.idText);
  // The position is held within the up-down's range: season 22 in the header is shown as 23, and
  // the header itself still has to say 22 afterwards.
  EXPECT_EQ(form3.UpDown1->Position(), c.seasonShown);
  EXPECT_EQ(form3.Edit3->Text(), std::to_string(c.seasonShown));
  EXPECT_EQ(form3.CheckBox1->Checked(), c.skipChecked);
  // Copying is all it does: the header is left as it was.
  EXPECT_EQ(header.Season, c.season);
  EXPECT_EQ(TextOf(header.TeamName), c.teamName);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, TeamSetupDialogTest,
    ::testing::Values(HeaderCase{"Fresh", 0, "", 520, 23, 1, "1й", "520", 23, true},
                      HeaderCase{"Loaded", 2, "Торпедо-2", 4711, 41, 0, "3й", "4711", 41, false},
                      // A season file may hold season 22; the dialog's range starts at 23.
                      HeaderCase{"OldSeason", 1, "Спартак", 0, 22, 1, "2й", "0", 23, true},
                      HeaderCase{"LongName", 0, "Длинное название команды: сорок девять символов!!",
                                 5000, 100, 1, "1й", "5000", 100, true}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return info.param.label; });

TEST(OpponentIdDialogTest, ShowsTheIdItStartsWith) {
  // Zero, a positive and a negative id. Each round has its own application and folder, so nothing
  // carries over from the id before.
  for (int32_t id : {0, 1234, -999}) {
    const testing::TempDir startDir;
    Application own;
    auto& main = own.CreateForm<RecordingForm1>(IsolatedSettings(startDir));
    // Set before the dialog is created, since its creation is what takes the id over into the
    // edit.
    main.OpponentId = id;
    auto& form4 = own.CreateForm<RecordingForm4>(main);
    EXPECT_EQ(form4.Edit1->Text(), std::to_string(id));
  }
}

// --- the two modal dialogs end with OK

TEST_F(BindingTest, OpponentIdDialogTakesTheTypedIdAndEndsWithOkOnEnter) {
  auto& form4 = app.CreateForm<RecordingForm4>(*form1);
  app.ShowMainForm();
  // Plays the user while ShowModal waits: it acts on the open dialog and returns the result the
  // dialog ended with.
  ports.modal = [&](Form& form) {
    EXPECT_EQ(&form, &form4);
    // The id edit has the focus when the dialog comes up.
    EXPECT_EQ(form4.ActiveControl(), form4.Edit1);
    EXPECT_TRUE(app.UserType(*form4.Edit1, "123456"));
    EXPECT_TRUE(app.UserPressEnter(form4));
    return form4.ModalResult();
  };
  // Removes the FormCreate entry left by creating the dialog, so the final comparison sees only
  // what happened while it was open.
  form4.calls.clear();
  EXPECT_EQ(form4.ShowModal(), ModalResult::Ok);
  // The edit takes four characters, so the 5 and 6 that were typed are dropped.
  EXPECT_EQ(form4.Edit1->Text(), "1234");
  EXPECT_EQ(form4.BitBtn1->Caption(), "OK");
  EXPECT_EQ(form4.calls, std::vector<std::string>{"BitBtn1Click"});
  EXPECT_FALSE(form4.Visible());
}

TEST_F(BindingTest, PasswordDialogMasksTheCodeAndEndsWithOk) {
  auto& form5 = app.CreateForm<RecordingForm5>(*form1);
  app.ShowMainForm();
  ports.modal = [&](Form&) {
    EXPECT_TRUE(app.UserType(*form5.Edit1, "абвгдежзийклмнопрстуфх"));
    // The limit counts characters, not bytes: 22 Cyrillic letters are typed and the first 19 stay,
    // although each takes two bytes in UTF-8.
    EXPECT_EQ(form5.Edit1->Text(), "абвгдежзийклмнопрст");
    // Only the displayed text is masked, with one sign per character; Text() still returns what
    // was typed.
    EXPECT_EQ(form5.Edit1->DisplayText(), std::string(19, '#'));
    EXPECT_TRUE(app.UserClick(*form5.BitBtn1));
    return form5.ModalResult();
  };
  EXPECT_EQ(form5.ShowModal(), ModalResult::Ok);
  // No clearing is needed before this, because RecordingForm5 does not record a creation handler.
  EXPECT_EQ(form5.calls, std::vector<std::string>{"BitBtn1Click"});
  EXPECT_FALSE(form5.SystemMenu());
}

}  // namespace
}  // namespace zardi
