#include "ui/main_window.h"

namespace zardi::ui {

void TForm1::Label5DblClick(tk::Control*) {}

}  // namespace zardi::ui
