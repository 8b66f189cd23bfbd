#pragma once

namespace zardi {
class BitBtn;
class Button;
class CheckBox;
class ComboBox;
class Control;
class Edit;
class Form;
class Image;
class ProgressBar;
class TextField;
class WebView;

// What a view does on one platform's windows, in three parts: make the native window of a form
// or a control and keep the window system's focus and activation where the toolkit has them;
// show one property of a control; show one property of a form. The view core decides when and
// for which control; a backend decides nothing and only sets what it is told.
class ViewBackend {
 public:
  virtual ~ViewBackend() = default;

  // --- building: each binds what it makes in the core's registry
  virtual void CreateForm(Form& form) = 0;
  // Inside the native window of the control's parent, which is there already.
  virtual void CreateControl(Control& c) = 0;
  // The controls just built are all there (Tab may now be chained through them).
  virtual void ControlsBuilt(Form&) {}
  // A native window made after its siblings goes back just below `next`.
  virtual void StackUnder(const Control& c, const Control& next) = 0;

  // --- focus and activation
  // Puts the window system's focus on the form's focused control; `later` once the events
  // under way have been delivered.
  virtual void SyncFocus(Form& form, bool later) = 0;
  // Brings the form's window forward for the toolkit.
  virtual void RequestActivate(Form& form) = 0;
};

// One property of a control's native window.
class ControlShow {
 public:
  virtual ~ControlShow() = default;

  // Around the refresh of every property of one control; `justBuilt` when the controls inside
  // it follow with their own.
  virtual void BeginShowAll(Control&, bool /*justBuilt*/) {}
  virtual void EndShowAll(Control&) {}
  // The text of a control that is no text field (a label, a button, a container's caption).
  virtual void ShowCaption(Control& c) = 0;
  // The text of an edit, which the user is not typing into.
  virtual void ShowEditText(Edit& edit) = 0;
  virtual void ShowBounds(Control& c) = 0;
  virtual void ShowVisible(Control& c) = 0;
  virtual void ShowEnabled(Control& c) = 0;
  virtual void ShowHint(Control& c) = 0;
  virtual void ShowFont(Control& c) = 0;
  virtual void ShowColor(Control& c) = 0;
  virtual void ShowTabStop(Control&) {}
  virtual void ShowReadOnly(Edit& edit) = 0;
  virtual void ShowMaxLength(Edit&) {}
  virtual void ShowPasswordChar(Edit& edit) = 0;
  // A combo box's items, chosen index and text.
  virtual void ShowItems(ComboBox& combo) = 0;
  // The selection in UTF-16 units, anchor first: where the native text is the field's own.
  virtual void ShowSelection(TextField& field, int anchor, int caret) = 0;
  virtual void ShowProgress(ProgressBar& bar) = 0;
  virtual void ShowChecked(CheckBox& box) = 0;
  virtual void ShowCanvas(Image& image) = 0;
  virtual void ShowUrl(WebView& web) = 0;
  virtual void ShowButtonKind(Button& button) = 0;
};

// One property of a form's window.
class FormShow {
 public:
  virtual ~FormShow() = default;

  virtual void ShowFormCaption(Form& form) = 0;
  virtual void ShowFormBounds(Form& form) = 0;
  // Shown (modally or not, activated when the toolkit's active form) or hidden.
  virtual void ShowOrHide(Form& form) = 0;
  virtual void ShowFormEnabled(Form& form) = 0;
  virtual void ShowFormHint(Form&) {}
  virtual void ShowFormFont(Form& form) = 0;
  virtual void ShowFormColor(Form& form) = 0;
  virtual void ShowBorderStyle(Form& form) = 0;
  // A control of the form itself moved, changed its size, came or went: how far the content
  // reaches (look_rules.h) may be other.
  virtual void ShowFormContent(Form&) {}
  // After a change of the form's font or colour, not while the window is built.
  virtual void FormLookChanged(Form&) {}
};

}  // namespace zardi
