// Expert mode: the password dialog and the additive estimate in the attendance field's hint.
// They come with the expert mode; the price handler already calls the breakdown.
#include "ui/main_window.h"

namespace zardi::ui {

void TForm1::FactorBreakdown(int) {}

void TForm1::Label5DblClick(tk::Control*) {}

}  // namespace zardi::ui
