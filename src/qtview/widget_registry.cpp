/*
 * Keeps two maps: from a control to its widget and line edit, and from a watched object back to
 * its control, so that inner parts lead to the control too. Bind fills both, Watch the second;
 * lookups give nullptr for what was not registered.
 */
#include "qtview/widget_registry.h"

#include <QLineEdit>
#include <QWidget>

namespace zardi {

void WidgetRegistry::Bind(Control& c, QWidget* widget, QLineEdit* lineEdit) {
  bound_[&c] = Bound{widget, lineEdit};
  Watch(c, widget);
  // A plain edit is its own line edit and is already watched.
  if (lineEdit != nullptr && lineEdit != widget) Watch(c, lineEdit);
}

void WidgetRegistry::Watch(Control& c, QObject* part) {
  byObject_[part] = &c;
  part->installEventFilter(&watcher_);
}

QWidget* WidgetRegistry::WidgetFor(const Control& c) const {
  const auto it = bound_.find(&c);
  return it == bound_.end() ? nullptr : it->second.widget;
}

QLineEdit* WidgetRegistry::LineEditFor(const Control& c) const {
  const auto it = bound_.find(&c);
  return it == bound_.end() ? nullptr : it->second.lineEdit;
}

Control* WidgetRegistry::ControlFor(const QObject* o) const {
  const auto it = byObject_.find(o);
  return it == byObject_.end() ? nullptr : it->second;
}

}  // namespace zardi
