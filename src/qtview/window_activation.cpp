/*
 * Raises and activates form windows, leaving it to the watch whether Qt must be asked and whose
 * doing a reported activation was.
 */
#include "qtview/window_activation.h"

#include <QApplication>
#include <QWidget>

#include "qtview/widget_registry.h"
#include "toolkit/form.h"

namespace zardi {

void WindowActivation::Request(Form& form) {
  QWidget* w = registry_.WidgetFor(form);
  // Returns before the watch is asked, so it never hears of a hidden window.
  if (w == nullptr || !w->isVisible()) return;
  w->raise();
  if (watch_.Ask(form, QApplication::activeWindow() == w)) w->activateWindow();
}

bool WindowActivation::ReportedByUser(Form& form) {
  Form* again = nullptr;
  if (watch_.ReportedByUser(form, again)) return true;
  if (again != nullptr) Request(*again);
  return false;
}

void WindowActivation::ActivateAsUser(Form& form) {
  QWidget* w = registry_.WidgetFor(form);
  if (w == nullptr) return;
  // Bypasses Ask, so this activation is not announced as the view's own.
  UserIsHere();
  w->raise();
  w->activateWindow();
}

}  // namespace zardi
