// The two price charts and their readouts. They come with the charts; until then the rest of
// the window calls them where a redraw belongs.
#include "ui/main_window.h"

namespace zardi::ui {

void TForm1::DrawCharts(int) {}
void TForm1::ShowIncomeReadout(int) {}
void TForm1::ShowPriceReadout(int) {}

void TForm1::Image1Click(tk::Control*) {}
void TForm1::Image1MouseMove(tk::Control*, int, int) {}
void TForm1::Image2MouseMove(tk::Control*, int, int) {}

}  // namespace zardi::ui
