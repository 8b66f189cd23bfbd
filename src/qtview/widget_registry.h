#pragma once

#include <unordered_map>

class QLineEdit;
class QObject;
class QWidget;

namespace zardi {
class Control;

// Which widget shows which control, both ways. Every widget registered here, and every inner
// part of one that the user can reach, reports its events to the watcher first.
class WidgetRegistry {
 public:
  explicit WidgetRegistry(QObject& watcher) : watcher_(watcher) {}

  // `lineEdit` is where an edit's or a combo box's text is typed; nullptr for other kinds.
  void Bind(Control& c, QWidget* widget, QLineEdit* lineEdit);
  // An inner part of the control's widget (an up-down's arrow, say).
  void Watch(Control& c, QObject* part);

  bool Has(const Control& c) const { return bound_.count(&c) != 0; }
  QWidget* WidgetFor(const Control& c) const;
  QLineEdit* LineEditFor(const Control& c) const;
  Control* ControlFor(const QObject* o) const;
  template <class W>
  W* As(const Control& c) const {
    return dynamic_cast<W*>(WidgetFor(c));
  }

 private:
  struct Bound {
    QWidget* widget = nullptr;
    QLineEdit* lineEdit = nullptr;
  };

  QObject& watcher_;
  std::unordered_map<const Control*, Bound> bound_;
  std::unordered_map<const QObject*, Control*> byObject_;
};

}  // namespace zardi
