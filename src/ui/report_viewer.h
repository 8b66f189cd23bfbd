#pragma once

#include "toolkit/application.h"

namespace zardi {

class TForm1;

// The report viewer: one web view over the whole window, sent to the written report file.
class TForm2 : public Form {
 public:
  TForm2(Application& app, TForm1& form1);

  TForm1& Form1;
  WebView* CppWebBrowser1 = nullptr;
};

}  // namespace zardi
