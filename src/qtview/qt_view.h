#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "toolkit/application.h"
#include "view/native_view.h"

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace zardi {

// Draws the forms of an application as Qt widgets, one top-level window per form and one widget
// per control, chosen by the control's kind alone: the Qt backend of the view core, which keeps
// them in step with the toolkit and hands the user's input on. The toolkit is the truth: focus,
// activation, texts and states shown are always its own. The view must not outlive the
// application.
class QtView : public NativeView {
 public:
  explicit QtView(Application& app);
  QtView(const QtView&) = delete;
  QtView& operator=(const QtView&) = delete;
  ~QtView() override;

  // A form's window, or the widget that shows a control; nullptr for what has none.
  QWidget* WidgetFor(const Control& control) const;
  // Where the text of an edit or a combo box is typed.
  QLineEdit* LineEditFor(const Control& control) const;
  // One of an up-down's two arrow buttons.
  QAbstractButton* ArrowFor(const Control& upDown, bool up) const;

  // Brings the form's window forward as the user would; the toolkit hears of it as an
  // activation by the user when the window system reports it.
  void ActivateAsUser(Form& form);

 protected:
  ViewCore& Core() const override;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zardi
