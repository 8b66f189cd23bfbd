#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <vector>

#include "qtview/qt_view.h"

class QLineEdit;

namespace zardi {
class Application;
enum class FocusMove;
class Control;
class Form;

class ControlRefresh;
class FocusSync;
class FormWindows;
class WindowActivation;
struct ViewState;

// What the user did at the widgets, handed to the toolkit's User... entry points one input at
// a time; afterwards the control is brought back to what the toolkit made of it, so that an
// input the toolkit ignored leaves the widget as the toolkit has it. Nothing is handed on while
// the view itself is at work on the widgets.
class UserInput {
 public:
  UserInput(Application& app, ViewState& state, ControlRefresh& controls, FormWindows& windows,
            FocusSync& focus, WindowActivation& activation)
      : app_(app),
        state_(state),
        controls_(controls),
        windows_(windows),
        focus_(focus),
        activation_(activation) {}

  void Click(Control& c);
  void DblClick(Control& c);
  void MouseMove(Control& image, int x, int y);
  // The whole text of an edit or a combo box after a key.
  void Type(Control& c, const QString& text);
  void Pick(Control& combo, int index);
  // One arrow step, or ten for a page key.
  void Step(Control& upDown, bool up, bool page = false);
  // Enter, pressed in `at`.
  void PressEnter(Control& at);
  // Escape, pressed in `at`.
  void PressEscape(Control& at);
  void Shortcut(Control& at, const std::string& key);
  // The caret or the selection of the control's line edit moved; not counted as an input, as
  // it never runs a handler.
  void Select(Control& c, const QLineEdit& line);
  // A click or Tab has moved Qt's focus into the control.
  void Focus(Control& c, FocusMove how);
  void Activate(Form& form);
  void Close(Form& form);
  // An input stopped at the widget of a control that cannot take it.
  void Blocked() { ++count_.ignored; }

  QtView::InputCount Count() const { return count_; }
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  bool HasPendingError() const { return static_cast<bool>(pending_); }
  void RethrowPendingError();

 private:
  enum class FocusAfter { Now, Later };
  void Hand(Control& c, const std::function<bool()>& hand, FocusAfter after = FocusAfter::Now);

  Application& app_;
  ViewState& state_;
  ControlRefresh& controls_;
  FormWindows& windows_;
  FocusSync& focus_;
  WindowActivation& activation_;
  std::vector<std::function<void()>> listeners_;
  QtView::InputCount count_;
  std::exception_ptr pending_;
};

}  // namespace zardi
