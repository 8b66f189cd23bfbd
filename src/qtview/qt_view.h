#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "toolkit/application.h"
#include "view/view_core.h"

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace zardi {

// Draws the forms of an application as Qt widgets, one top-level window per form and one widget
// per control, chosen by the control's kind alone: the Qt backend of the view core, which keeps
// them in step with the toolkit and hands the user's input on. The toolkit is the truth: focus,
// activation, texts and states shown are always its own. The view must not outlive the
// application.
class QtView {
 public:
  explicit QtView(Application& app);
  QtView(const QtView&) = delete;
  QtView& operator=(const QtView&) = delete;
  ~QtView();

  Application& App() const;

  // A form's window, or the widget that shows a control; nullptr for what has none.
  QWidget* WidgetFor(const Control& control) const;
  // Where the text of an edit or a combo box is typed.
  QLineEdit* LineEditFor(const Control& control) const;
  // One of an up-down's two arrow buttons.
  QAbstractButton* ArrowFor(const Control& upDown, bool up) const;
  // The control a widget (or one of its inner parts) shows.
  Control* ControlFor(const QWidget* widget) const;

  // How many user inputs the toolkit took or ignored so far, input blocked at a widget of an
  // unusable control counting as ignored.
  using InputCount = ViewCore::InputCount;
  InputCount Inputs() const;

  // Runs after each user input has been handed on and the widgets have caught up with it (the
  // modal loop watches the form's result here).
  void AddInputListener(std::function<void()> listener);

  // Brings the form's window forward as the user would; the toolkit hears of it as an
  // activation by the user when the window system reports it.
  void ActivateAsUser(Form& form);

  // An exception that left the toolkit while the view handed it input (a port that could not
  // serve a request, say) cannot travel through Qt's event delivery; it waits here.
  bool HasPendingError() const;
  void RethrowPendingError();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zardi
