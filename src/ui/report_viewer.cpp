#include "ui/report_viewer.h"

#include "ui/layout_builder.h"
#include "ui/main_window.h"

namespace zardi {

namespace {

// The window layer places controls but does not align them, so the view is given the client
// area of the window's outer size: a sizeable frame of 4 pixels around it and a caption bar of
// 19 above.
constexpr int kFrame = 4;
constexpr int kCaptionBar = 19;

}  // namespace

TForm2::TForm2(Application& app, TForm1& form1) : Form(app, "Form2"), Form1(form1) {
  SetBounds({471, 67, 562, 640});
  SetCaption("Домашние матчи команды...");
  SetFont(WindowFont());

  LayoutBuilder window(*this, *this);
  CppWebBrowser1 = window.WebView(
      "CppWebBrowser1", {0, 0, Width() - 2 * kFrame, Height() - 2 * kFrame - kCaptionBar});
}

}  // namespace zardi
