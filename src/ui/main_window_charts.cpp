#include "ui/main_window.h"

namespace zardi::ui {

void TForm1::Image1Click(tk::Control*) {}
void TForm1::Image1MouseMove(tk::Control*, int, int) {}
void TForm1::Image2MouseMove(tk::Control*, int, int) {}

}  // namespace zardi::ui
