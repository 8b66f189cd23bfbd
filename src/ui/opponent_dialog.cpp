#include "ui/opponent_dialog.h"

#include "text/convert.h"
#include "ui/layout_builder.h"
#include "ui/main_window.h"

namespace zardi {

TForm4::TForm4(Application& app, TForm1& form1) : Form(app, "Form4"), Form1(form1) {
  // A fixed dialog: no sizing buttons take the room of its title.
  SetBounds({335, 260, 249, 101});
  SetCaption("Начать сбор данных...");
  SetBorderStyle(BorderStyle::Dialog);
  SetFont(WindowFont());

  LayoutBuilder window(*this, *this);

  Label1 = window.Label("Label1", {8, 8, 0, 0}, "Введите id соперника и нажмите ОК.");
  Label1->SetFontBold(true);
  Label2 = window.Label("Label2", {22, 38, 0, 0}, "id:");
  Label2->SetFontBold(true);
  Label2->SetFontUnderline(true);

  // Four characters: ids from -999 to 9999.
  Edit1 = window.Edit("Edit1", {40, 35, 73, 21}, "", 4);

  // The OK kind makes it the default button (Enter presses it) and ends the dialog with OK.
  BitBtn1 = window.BitBtn("BitBtn1", {136, 32, 75, 25}, BitBtnKind::Ok);
  BitBtn1->OnClick = Bind(this, &TForm4::BitBtn1Click);

  SetActiveControl(Edit1);
  OnCreate = Bind(this, &TForm4::FormCreate);
}

void TForm4::FormCreate(Control*) { Edit1->SetText(IntToStr(Form1.OpponentId)); }

// The dialog has its OK result already. A text that is not a number raises the conversion error
// here and keeps the id it had.
void TForm4::BitBtn1Click(Control*) {
  IdConfirmed = false;
  Form1.OpponentId = StrToInt(Edit1->Text());
  IdConfirmed = true;
}

}  // namespace zardi
