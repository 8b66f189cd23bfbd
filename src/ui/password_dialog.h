#pragma once

#include "toolkit/application.h"

namespace zardi {

class TForm1;

// The password dialog of the expert mode, shown modally. Created once for the whole run, so it
// empties its edit whenever it is hidden: the typed code is handed over by BitBtn1Click before
// the dialog closes and must not wait in a hidden window until the program ends.
class TForm5 : public Form {
 public:
  TForm5(Application& app, TForm1& form1);

  TForm1& Form1;

  Label* Label1 = nullptr;  // what to type
  Edit* Edit1 = nullptr;    // the access code, shown as "#"
  BitBtn* BitBtn1 = nullptr;

  // Virtual so that a test can see which one an event runs.
  virtual void BitBtn1Click(Control* sender);

  void SetVisible(bool v) override;
};

}  // namespace zardi
