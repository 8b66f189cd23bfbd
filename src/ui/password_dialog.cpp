#include "ui/password_dialog.h"

#include "ui/layout_builder.h"
#include "ui/main_window.h"

namespace zardi {

TForm5::TForm5(Application& app, TForm1& form1) : Form(app, "Form5"), Form1(form1) {
  // Wide enough for its whole title and for what it asks.
  SetBounds({285, 220, 232, 100});
  SetCaption("Пароль");
  SetBorderStyle(BorderStyle::Dialog);
  // No close box: the dialog ends with its OK button only.
  SetSystemMenu(false);
  SetFont(WindowFont());

  LayoutBuilder window(*this, *this);

  Label1 = window.Label("Label1", {8, 8, 216, 13}, "Код доступа экспертного режима:");

  Edit1 = window.Edit("Edit1", {8, 26, 216, 21}, "", 19);
  Edit1->SetPasswordChar('#');

  BitBtn1 = window.BitBtn("BitBtn1", {72, 60, 89, 25}, BitBtnKind::Ok);
  BitBtn1->OnClick = Bind(this, &TForm5::BitBtn1Click);
}

// All of it: the edit admits no more than the longest code.
void TForm5::BitBtn1Click(Control*) { Form1.TypedPassword = Edit1->Text(); }

void TForm5::SetVisible(bool v) {
  Form::SetVisible(v);
  // Every way out (OK, Escape, closing it) hides the dialog.
  if (!v && Edit1 != nullptr) Edit1->SetText("");
}

}  // namespace zardi
