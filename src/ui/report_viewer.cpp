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
// The strip under a drawn page that holds the button.
constexpr int kButtonStrip = 33;

Bounds ClientArea(const Form& form) {
  return {0, 0, form.Width() - 2 * kFrame, form.Height() - 2 * kFrame - kCaptionBar};
}

}  // namespace

TForm2::TForm2(Application& app, TForm1& form1) : Form(app, "Form2"), Form1(form1) {
  SetBounds({471, 67, 562, 640});
  SetCaption("Домашние матчи команды...");
  SetFont(WindowFont());

  LayoutBuilder window(*this, *this);
  const Bounds all = ClientArea(*this);
  CppWebBrowser1 = window.WebView("CppWebBrowser1", all);
  Button1 = window.Button("Button1", {all.width - 8 - 130, all.height - 4 - 25, 130, 25},
                          "Открыть в браузере");
  Button1->SetVisible(false);
  Button1->OnClick = Bind(this, &TForm2::Button1Click);
}

void TForm2::ShowReport(const std::string& path, std::shared_ptr<const DrawnPage> page) {
  // A browser in the window shows the file itself and needs no button; a page the view draws
  // makes room for one, so that the file can still be seen as a browser shows it.
  const bool drawn = App().ViewDrawsPages() && page != nullptr;
  const Bounds all = ClientArea(*this);
  CppWebBrowser1->SetBounds(
      {all.left, all.top, all.width, all.height - (drawn ? kButtonStrip : 0)});
  Button1->SetVisible(drawn);
  CppWebBrowser1->Navigate(path, std::move(page));
  Show();
}

void TForm2::Button1Click(Control*) {
  const std::string& path = CppWebBrowser1->Url();
  if (!App().OpenInBrowser(path)) {
    App().MessageDlg("Не удалось открыть отчёт \"" + path + "\" в браузере.", MsgIcon::Error,
                     {ModalResult::Ok});
  }
}

}  // namespace zardi
