#pragma once

#include <QObject>

class QKeyEvent;

namespace zardi {
class Control;

class FocusSync;
class ViewCore;
class WidgetRegistry;
class WindowActivation;

// Sees the widgets' events before the widgets do and hands the user's input to the view core:
// input to a control that cannot take it stops here, a key goes to the core's key map, a focus
// change the user made is handed on and one Qt made on its own is undone, and the window's
// close box and activation go to the toolkit, which decides. Tab is Qt's own, along the chain
// the view orders as the toolkit's.
class InputFilter : public QObject {
 public:
  InputFilter(ViewCore& core, const WidgetRegistry& registry, FocusSync& focus,
              WindowActivation& activation)
      : core_(core), registry_(registry), focus_(focus), activation_(activation) {}

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnKey(Control& c, const QKeyEvent& key);
  void OnFocusIn(Control& c, Qt::FocusReason reason);

  ViewCore& core_;
  const WidgetRegistry& registry_;
  FocusSync& focus_;
  WindowActivation& activation_;
};

}  // namespace zardi
