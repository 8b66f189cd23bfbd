#pragma once

#include <stdexcept>
#include <string>

#include "scenario/script_runner.h"
#include "season/season.h"
#include "toolkit/application.h"

namespace zardi::test {

// A small program with one control of every kind the verbs act on, so that the runner's rules
// are checked apart from the real windows. Each handler leaves a trace in Label3 ("Log"), which
// scenarios print.
class FixtureDialog : public Form {
 public:
  explicit FixtureDialog(Application& app) : Form(app, "Form2") {
    SetCaption("Code");
    SetBounds({100, 100, 200, 100});
    Note = Add<Label>("Label1", {8, 8, 100, 13});
    Edit1 = Add<Edit>("Edit1", {8, 30, 80, 21});
    Edit1->SetTabStop(true);
    Edit1->OnChange = Bind(this, &FixtureDialog::Edit1Change);
    BitBtn1 = Add<BitBtn>("BitBtn1", {100, 30, 75, 25});
    BitBtn1->SetGlyphKind(BitBtnKind::Ok);
    BitBtn1->SetTabStop(true);
    BitBtn1->OnClick = Bind(this, &FixtureDialog::BitBtn1Click);
  }

  Label* Note = nullptr;
  Edit* Edit1 = nullptr;
  BitBtn* BitBtn1 = nullptr;
  std::string accepted;
  int changes = 0;

 private:
  void Edit1Change(Control*) { ++changes; }
  void BitBtn1Click(Control*) {
    // A code of "again" keeps the dialog up, as a handler that rejects its input does.
    if (Edit1->Text() == "again") {
      SetModalResult(ModalResult::None);
      return;
    }
    accepted = Edit1->Text();
  }
};

class FixtureMain : public Form {
 public:
  FixtureMain(Application& app, bool startupMessage);

  Edit* Edit1 = nullptr;
  Edit* Edit2 = nullptr;
  UpDown* UpDown1 = nullptr;
  ComboBox* ComboBox1 = nullptr;
  CheckBox* CheckBox1 = nullptr;
  Button* Button1 = nullptr;  // the modal dialog
  Button* Button2 = nullptr;  // a question
  Button* Button3 = nullptr;  // disabled
  Button* Button4 = nullptr;  // an open dialog
  Button* Button5 = nullptr;  // a handler that throws
  Label* Label3 = nullptr;
  Label* Label4 = nullptr;
  Image* Image1 = nullptr;
  GroupBox* GroupBox1 = nullptr;
  Season season;

 private:
  void Log(const std::string& line);
  void FormCreate(Control*);
  void FormDestroy(Control*);
  void Edit1Exit(Control*);
  void ComboBox1Change(Control*);
  void Button1Click(Control*);
  void Button2Click(Control*);
  void Button4Click(Control*);
  void Button5Click(Control*);
  void Label4Click(Control*);
  void Label4DblClick(Control*);
  void Image1MouseMove(Control*, int x, int y);

  bool startupMessage_;
};

// The program as a scenario runs it: with startupMessage the main form's creation shows an
// information box that only a leading answer can end.
ScenarioProgram FixtureProgram(bool startupMessage = false);

}  // namespace zardi::test
