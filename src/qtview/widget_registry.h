#pragma once

#include "view/view_core.h"

class QLineEdit;
class QObject;
class QWidget;

namespace zardi {
class Control;

// The view core's registry seen as widgets. Every widget registered here, and every inner part
// of one that the user can reach, reports its events to the watcher first.
class WidgetRegistry {
 public:
  WidgetRegistry(ViewCore& core, QObject& watcher) : core_(core), watcher_(watcher) {}

  // `lineEdit` is where an edit's or a combo box's text is typed; nullptr for other kinds.
  void Bind(Control& c, QWidget* widget, QLineEdit* lineEdit);
  // An inner part of the control's widget (an up-down's arrow, say).
  void Watch(Control& c, QObject* part);

  bool Has(const Control& c) const { return core_.Has(c); }
  QWidget* WidgetFor(const Control& c) const;
  QLineEdit* LineEditFor(const Control& c) const;
  Control* ControlFor(const QObject* o) const;
  template <class W>
  W* As(const Control& c) const {
    return dynamic_cast<W*>(WidgetFor(c));
  }

 private:
  ViewCore& core_;
  QObject& watcher_;
};

}  // namespace zardi
