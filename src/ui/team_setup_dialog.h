#pragma once

#include "toolkit/application.h"

namespace zardi::ui {

class TForm1;

// The team setup dialog: every control writes its value straight into the season header as
// soon as the user changes or leaves it; there is no cancel. Shown modelessly.
class TForm3 : public tk::Form {
 public:
  TForm3(tk::Application& app, TForm1& form1);

  TForm1& Form1;

  tk::Label* Label1 = nullptr;
  tk::Edit* Edit1 = nullptr;  // team name
  tk::Label* Label2 = nullptr;
  tk::Edit* Edit2 = nullptr;  // club id on the game site
  tk::Label* Label3 = nullptr;
  tk::ComboBox* ComboBox1 = nullptr;  // division
  tk::Label* Label4 = nullptr;
  tk::Edit* Edit3 = nullptr;  // season number, shown by UpDown1
  tk::UpDown* UpDown1 = nullptr;
  tk::CheckBox* CheckBox1 = nullptr;  // skip Intertoto defeats
  tk::Button* Button1 = nullptr;

  // Fills the controls from the season header; the main window calls it each time it shows the
  // dialog, so that the dialog never writes back a header older than the one loaded since.
  void ShowHeader();

  // Virtual so that a test can see which one an event runs.
  virtual void FormCreate(tk::Control* sender);
  virtual void Edit1Exit(tk::Control* sender);
  virtual void Edit2Exit(tk::Control* sender);
  virtual void ComboBox1Change(tk::Control* sender);
  virtual void Edit3Change(tk::Control* sender);
  virtual void CheckBox1Click(tk::Control* sender);
  virtual void Button1Click(tk::Control* sender);
};

}  // namespace zardi::ui
