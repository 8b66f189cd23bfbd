#pragma once

#include <stdexcept>
#include <string>

#include "scenario/script_runner.h"
#include "season/season.h"
#include "toolkit/application.h"

namespace zardi::scenario::test {

// A small program with one control of every kind the verbs act on, so that the runner's rules
// are checked apart from the real windows. Each handler leaves a trace in Label3 ("Log"), which
// scenarios print.
class FixtureDialog : public tk::Form {
 public:
  explicit FixtureDialog(tk::Application& app) : tk::Form(app, "Form2") {
    SetCaption("Code");
    SetBounds({100, 100, 200, 100});
    Note = Add<tk::Label>("Label1", {8, 8, 100, 13});
    Edit1 = Add<tk::Edit>("Edit1", {8, 30, 80, 21});
    Edit1->SetTabStop(true);
    Edit1->OnChange = tk::Bind(this, &FixtureDialog::Edit1Change);
    BitBtn1 = Add<tk::BitBtn>("BitBtn1", {100, 30, 75, 25});
    BitBtn1->SetGlyphKind(tk::BitBtnKind::Ok);
    BitBtn1->SetTabStop(true);
    BitBtn1->OnClick = tk::Bind(this, &FixtureDialog::BitBtn1Click);
  }

  tk::Label* Note = nullptr;
  tk::Edit* Edit1 = nullptr;
  tk::BitBtn* BitBtn1 = nullptr;
  std::string accepted;
  int changes = 0;

 private:
  void Edit1Change(tk::Control*) { ++changes; }
  void BitBtn1Click(tk::Control*) {
    // A code of "again" keeps the dialog up, as a handler that rejects its input does.
    if (Edit1->Text() == "again") {
      SetModalResult(tk::ModalResult::None);
      return;
    }
    accepted = Edit1->Text();
  }
};

class FixtureMain : public tk::Form {
 public:
  FixtureMain(tk::Application& app, bool startupMessage);

  tk::Edit* Edit1 = nullptr;
  tk::Edit* Edit2 = nullptr;
  tk::UpDown* UpDown1 = nullptr;
  tk::ComboBox* ComboBox1 = nullptr;
  tk::CheckBox* CheckBox1 = nullptr;
  tk::Button* Button1 = nullptr;  // the modal dialog
  tk::Button* Button2 = nullptr;  // a question
  tk::Button* Button3 = nullptr;  // disabled
  tk::Button* Button4 = nullptr;  // an open dialog
  tk::Button* Button5 = nullptr;  // a handler that throws
  tk::Label* Label3 = nullptr;
  tk::Label* Label4 = nullptr;
  tk::Image* Image1 = nullptr;
  tk::GroupBox* GroupBox1 = nullptr;
  Season season;

 private:
  void Log(const std::string& line);
  void FormCreate(tk::Control*);
  void FormDestroy(tk::Control*);
  void Edit1Exit(tk::Control*);
  void ComboBox1Change(tk::Control*);
  void Button1Click(tk::Control*);
  void Button2Click(tk::Control*);
  void Button4Click(tk::Control*);
  void Button5Click(tk::Control*);
  void Label4Click(tk::Control*);
  void Label4DblClick(tk::Control*);
  void Image1MouseMove(tk::Control*, int x, int y);

  bool startupMessage_;
};

// The program as a scenario runs it: with startupMessage the main form's creation shows an
// information box that only a leading answer can end.
ScenarioProgram FixtureProgram(bool startupMessage = false);

}  // namespace zardi::scenario::test
