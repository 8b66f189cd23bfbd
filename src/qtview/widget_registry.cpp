#include "qtview/widget_registry.h"

#include <QLineEdit>
#include <QWidget>

namespace zardi::qtview {

void WidgetRegistry::Bind(tk::Control& c, QWidget* widget, QLineEdit* lineEdit) {
  bound_[&c] = Bound{widget, lineEdit};
  Watch(c, widget);
  if (lineEdit != nullptr && lineEdit != widget) Watch(c, lineEdit);
}

void WidgetRegistry::Watch(tk::Control& c, QObject* part) {
  byObject_[part] = &c;
  part->installEventFilter(&watcher_);
}

QWidget* WidgetRegistry::WidgetFor(const tk::Control& c) const {
  const auto it = bound_.find(&c);
  return it == bound_.end() ? nullptr : it->second.widget;
}

QLineEdit* WidgetRegistry::LineEditFor(const tk::Control& c) const {
  const auto it = bound_.find(&c);
  return it == bound_.end() ? nullptr : it->second.lineEdit;
}

tk::Control* WidgetRegistry::ControlFor(const QObject* o) const {
  const auto it = byObject_.find(o);
  return it == byObject_.end() ? nullptr : it->second;
}

}  // namespace zardi::qtview
