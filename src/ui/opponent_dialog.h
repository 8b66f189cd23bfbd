#pragma once

#include "toolkit/application.h"

namespace zardi {

class TForm1;

// The opponent id dialog of the collect command, shown modally. Filled once at start-up, so it
// keeps the text last typed from one collection to the next.
class TForm4 : public Form {
 public:
  TForm4(Application& app, TForm1& form1);

  TForm1& Form1;

  Label* Label1 = nullptr;
  Label* Label2 = nullptr;
  Edit* Edit1 = nullptr;  // the opponent's club id
  BitBtn* BitBtn1 = nullptr;

  // Whether the last OK turned the edit's text into the opponent id; the collect command runs
  // only then.
  bool IdConfirmed = false;

  // Virtual so that a test can see which one an event runs.
  virtual void FormCreate(Control* sender);
  virtual void BitBtn1Click(Control* sender);
};

}  // namespace zardi
