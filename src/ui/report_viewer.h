#pragma once

#include "toolkit/application.h"

namespace zardi::ui {

class TForm1;

// The report viewer: one web view over the whole window, sent to the written report file.
class TForm2 : public tk::Form {
 public:
  TForm2(tk::Application& app, TForm1& form1);

  TForm1& Form1;
  tk::WebView* CppWebBrowser1 = nullptr;
};

}  // namespace zardi::ui
