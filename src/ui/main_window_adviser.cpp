// The price adviser's window, opened from the main window and kept in step with its match.
#include "ui/main_window.h"
#include "ui/price_adviser.h"

namespace zardi {

void TForm1::Label19DblClick(Control*) {
  TForm6* adviser = dialogs_.adviser;
  if (adviser == nullptr) return;
  adviser->ShowAdvice();
  adviser->Show();
}

void TForm1::FollowInAdviser() {
  TForm6* adviser = dialogs_.adviser;
  if (adviser != nullptr && adviser->Visible()) adviser->ShowAdvice();
}

}  // namespace zardi
