#pragma once

#include <memory>
#include <string>

#include "toolkit/application.h"

namespace zardi {

class TForm1;

// The report viewer: one web view over the whole window, sent to the written report file. Where
// the view draws the page itself, a button under it opens the file in the browser as well.
class TForm2 : public Form {
 public:
  TForm2(Application& app, TForm1& form1);

  // Sends the web view to the report file, with the same page drawn, and shows the window
  // modelessly (an open viewer comes to the front).
  void ShowReport(const std::string& path, std::shared_ptr<const DrawnPage> page);

  TForm1& Form1;
  WebView* CppWebBrowser1 = nullptr;
  Button* Button1 = nullptr;  // "Открыть в браузере", where the view draws the page

  virtual void Button1Click(Control* sender);
};

}  // namespace zardi
