#pragma once

#include <memory>

class QCompleter;
class QWidget;

namespace zardi {
class Control;

class ViewCore;
class WidgetRegistry;

// Makes the widget that shows a control, chosen by the control's kind alone, registers it and
// wires what the user does to it through to the view core. Its look and state come later, from
// ControlRefresh.
class WidgetFactory {
 public:
  WidgetFactory(ViewCore& core, WidgetRegistry& registry);
  ~WidgetFactory();

  void Create(Control& c, QWidget* parent);

 private:
  template <class W>
  void TakeClicks(W* w, Control& c);

  ViewCore& input_;
  WidgetRegistry& registry_;
  // Lent to each list's line edit while the list takes it, see Create.
  std::unique_ptr<QCompleter> placeholder_;
};

}  // namespace zardi
