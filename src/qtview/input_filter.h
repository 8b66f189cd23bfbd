#pragma once

#include <QObject>

class QKeyEvent;

namespace zardi {
class Control;

class FocusSync;
class UserInput;
class WidgetRegistry;
class WindowActivation;
struct ViewState;

// Sees the widgets' events before the widgets do and decides what of them is the user's input
// for the toolkit: input to a control that cannot take it stops here, Enter and the arrow keys
// mean what they mean in the classic library, a focus change the user made is handed on and
// one Qt made on its own is undone, and the window's close box and activation go to the
// toolkit, which decides.
class InputFilter : public QObject {
 public:
  InputFilter(const WidgetRegistry& registry, const ViewState& state, UserInput& input,
              FocusSync& focus, WindowActivation& activation)
      : registry_(registry), state_(state), input_(input), focus_(focus), activation_(activation) {}

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnKey(Control& c, const QKeyEvent& key);
  void OnFocusIn(Control& c, Qt::FocusReason reason);

  const WidgetRegistry& registry_;
  const ViewState& state_;
  UserInput& input_;
  FocusSync& focus_;
  WindowActivation& activation_;
};

}  // namespace zardi
