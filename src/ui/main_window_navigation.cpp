#include "ui/main_window.h"

namespace zardi::ui {

void TForm1::Edit10Change(tk::Control*) {}
void TForm1::CheckBox7Click(tk::Control*) {}
void TForm1::Button1Click(tk::Control*) {}
void TForm1::Button4Click(tk::Control*) {}
void TForm1::Button6Click(tk::Control*) {}

}  // namespace zardi::ui
