#include "qtview/widget_registry.h"

#include <QLineEdit>
#include <QWidget>

namespace zardi {

// The core knows the widgets by their QObject, which is where Qt's events name them.
void WidgetRegistry::Bind(Control& c, QWidget* widget, QLineEdit* lineEdit) {
  core_.Bind(c, static_cast<QObject*>(widget), static_cast<QObject*>(lineEdit));
  Watch(c, widget);
  if (lineEdit != nullptr && lineEdit != widget) Watch(c, lineEdit);
}

void WidgetRegistry::Watch(Control& c, QObject* part) {
  core_.Watch(c, part);
  part->installEventFilter(&watcher_);
}

QWidget* WidgetRegistry::WidgetFor(const Control& c) const {
  return static_cast<QWidget*>(static_cast<QObject*>(core_.NativeOf(c)));
}

QLineEdit* WidgetRegistry::LineEditFor(const Control& c) const {
  return static_cast<QLineEdit*>(static_cast<QObject*>(core_.TextNativeOf(c)));
}

Control* WidgetRegistry::ControlFor(const QObject* o) const { return core_.ControlFor(o); }

}  // namespace zardi
