#include "ui/main_window.h"

namespace zardi::ui {

void TForm1::FormCreate(tk::Control*) {}
void TForm1::FormActivate(tk::Control*) {}
void TForm1::FormDestroy(tk::Control*) {}
void TForm1::Button3Click(tk::Control*) {}
void TForm1::Button5Click(tk::Control*) {}

}  // namespace zardi::ui
