#pragma once

#include "season/season.h"
#include "toolkit/application.h"

namespace zardi {

class TForm1;

// The team setup dialog: every control writes its value straight into the season header as
// soon as the user changes or leaves it; there is no cancel. Shown modelessly.
class TForm3 : public Form {
 public:
  TForm3(Application& app, TForm1& form1);

  TForm1& Form1;

  Label* Label1 = nullptr;
  Edit* Edit1 = nullptr;  // team name
  Label* Label2 = nullptr;
  Edit* Edit2 = nullptr;  // club id on the game site
  Label* Label3 = nullptr;
  ComboBox* ComboBox1 = nullptr;  // division
  Label* Label4 = nullptr;
  Edit* Edit3 = nullptr;  // season number, shown by UpDown1
  UpDown* UpDown1 = nullptr;
  CheckBox* CheckBox1 = nullptr;  // skip Intertoto defeats
  Button* Button1 = nullptr;

  // Fills the controls from the season header; the main window calls it each time it shows the
  // dialog, so that the dialog never writes back a header older than the one loaded since.
  void ShowHeader();
  // Opens the dialog for the season after the current one, filled with `next`: its controls then
  // write into that header alone, and only "Ok" makes the new season of it; Escape leaves
  // everything as it was.
  void ShowNextSeason(const TSeasonHeader& next);

  // Virtual so that a test can see which one an event runs.
  virtual void FormCreate(Control* sender);
  virtual void Edit1Exit(Control* sender);
  virtual void Edit2Exit(Control* sender);
  virtual void ComboBox1Change(Control* sender);
  virtual void Edit3Change(Control* sender);
  virtual void CheckBox1Click(Control* sender);
  virtual void Button1Click(Control* sender);

 private:
  // The header the controls write into: the season's, or the next season's while that is set up.
  TSeasonHeader& Header();
  void Fill(const TSeasonHeader& header);
  bool nextSeason_ = false;
  TSeasonHeader next_;
};

}  // namespace zardi
