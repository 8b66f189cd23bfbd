#pragma once

#include <string>

namespace zardi {
class Control;
class Form;

// How a scenario's user actions reach the program: straight into the window layer's user entry
// points (headless), or as synthesized input events on the real widgets (Qt), so that one
// scenario tests the window logic and the Qt binding alike. Each returns false when the action
// could not be carried out (the control is disabled, hidden, or does not take that input); the
// runner reports that as a failed line.
class InputDriver {
 public:
  virtual ~InputDriver() = default;

  // Replaces the whole text of an edit or combo box (the Qt driver selects all and types the new
  // text key by key).
  virtual bool Type(Control& control, const std::string& text) = 0;
  // Keys typed into the focused edit or combo box where its caret is, over its selection, with
  // no click first; an empty text is one Delete. It is how a dialog is typed into as it opens.
  virtual bool Keys(Control& control, const std::string& text) = 0;
  // Focus leaves the control for another control of the same form (its exit handler runs).
  // Carried out also when the exit fails on the text and keeps the focus there.
  virtual bool Leave(Control& control) = 0;
  // The user chooses item `index` of a combo box.
  virtual bool Pick(Control& combo, int index) = 0;
  // One click on an up-down's up or down arrow.
  virtual bool Arrow(Control& upDown, bool up) = 0;
  // Button, bit button, check box (toggles) or image.
  virtual bool Click(Control& control) = 0;
  virtual bool DblClick(Control& control) = 0;
  // Mouse moved to (x, y) inside an image.
  virtual bool MouseMove(Control& image, int x, int y) = 0;
  // A shortcut key ("F9") pressed while the form has the focus.
  virtual bool Key(Form& form, const std::string& key) = 0;
  // The form becomes the active window.
  virtual bool Activate(Form& form) = 0;
  // The user closes the window (the main form: the program ends, its destroy handler runs).
  virtual bool Close(Form& form) = 0;
  // Saves a screenshot of the form; false where there is nothing to take one of (headless).
  virtual bool Shot(Form& form, const std::string& pngPath) = 0;
  // Lets pending window work happen after an action (Qt: process events); headless: nothing.
  virtual void Settle() {}
  // Whether the keys typed now would go into the text field the toolkit has focused in the
  // active window: where the window system has its own keyboard focus, that is where they go.
  // Headless, and wherever the window system cannot tell, the toolkit's focus is the only one.
  virtual bool KeysGoTo(Control&) { return true; }
};

}  // namespace zardi
