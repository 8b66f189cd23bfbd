#include "ui/main_window.h"

namespace zardi::ui {

void TForm1::Button7Click(tk::Control*) {}

}  // namespace zardi::ui
