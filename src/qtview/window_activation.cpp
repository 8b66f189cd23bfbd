#include "qtview/window_activation.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "qtview/widget_registry.h"
#include "toolkit/application.h"

namespace zardi {

void WindowActivation::Request(Form& form) {
  QWidget* w = registry_.WidgetFor(form);
  if (w == nullptr || !w->isVisible()) return;
  w->raise();
  if (QApplication::activeWindow() == w && requested_.empty()) return;
  requested_.push_back(w);
  w->activateWindow();
}

void WindowActivation::RequestActive() {
  if (Form* active = app_.ActiveForm()) Request(*active);
}

bool WindowActivation::ReportedByUser(Form& form) {
  QWidget* w = registry_.WidgetFor(form);
  const auto it = std::find(requested_.begin(), requested_.end(), w);
  const bool ours = it != requested_.end();
  if (ours) requested_.erase(it);
  if (app_.ActiveForm() == &form) return false;
  // What arrives while one of ours is still on its way is the window system catching up with
  // an older state, not the user.
  if (ours || !requested_.empty()) {
    RequestActive();
    return false;
  }
  return true;
}

void WindowActivation::ActivateAsUser(Form& form) {
  QWidget* w = registry_.WidgetFor(form);
  if (w == nullptr) return;
  UserIsHere();
  w->raise();
  w->activateWindow();
}

}  // namespace zardi
