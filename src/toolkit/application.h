#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/ports.h"

namespace zardi {

// How the user moved the focus into a control: a click puts the caret where the mouse is, Tab
// selects the whole text of an edit or a combo box.
enum class FocusMove { Click, Tab };

// The program's one application object: it owns the forms, talks to the ports and is where
// every event from outside enters. The program's code changes controls through their setters;
// a renderer or the scenario runner reports what the user did through the User... functions,
// which apply the user's rules (usable controls only, MaxLength, focus moves) and catch what a
// handler throws: the message is shown in an error box titled with Title() and the handler
// simply stops there.
class Application {
 public:
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }

  // Not owned; must outlive every use. Without ports a dialog throws PortError.
  void SetPorts(Ports* ports) { ports_ = ports; }
  Ports* GetPorts() const { return ports_; }

  // Constructs T(*this, args...), then runs its OnCreate. The first form created is the main
  // form.
  template <class T, class... Args>
  T& CreateForm(Args&&... args);
  Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
  std::vector<Form*> Forms() const;
  Form* FindForm(std::string_view name) const;
  // "Edit42" is a control of the main form, "Form3.Edit2" one of another form, "Form1" a form.
  Control* Find(std::string_view path) const;

  // What starting the message loop does: the main form becomes visible and active.
  void ShowMainForm();
  Form* ActiveForm() const { return active_; }
  bool Terminated() const { return terminated_; }
  // What the program returns when it ends; a handler that could not do its last duty sets it.
  int ExitCode() const { return exitCode_; }
  void SetExitCode(int code) { exitCode_ = code; }

  // A renderer's hook: called after every real change of a control or form made by the
  // program or by user input. Changes made while a form is being built are not reported; the
  // form's Created change comes instead, after which the renderer reads it whole. The renderer
  // must not report its own refresh back as user input.
  void SetObserver(std::function<void(const Change&)> observer) { observer_ = std::move(observer); }
  // Called once when the main form has been closed and the destroy handlers have run.
  std::function<void()> OnTerminate;
  // Called after every event that entered from outside has been handled, whether its handler
  // ended or threw: what a window shows of the state of everything (its caption, say) follows
  // there, whichever handler changed it.
  std::function<void()> OnEventHandled;

  // Message boxes for the program. MessageDlg titles the box with Title().
  ModalResult MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                         std::vector<ModalResult> buttons = {ModalResult::Ok});
  ModalResult MessageDlg(const std::string& text, MsgIcon icon,
                         std::vector<ModalResult> buttons = {ModalResult::Ok});
  // The standard error box: the message with a full stop appended unless it already ends in
  // one, the error icon, Title(), an OK button.
  void ShowException(const std::string& message);
  // What FileDialog::Execute uses: the chosen path, or nothing when cancelled.
  std::optional<std::string> RunFileDialog(const FileDialogRequest& request);
  void ProcessOneMessage();
  // The ports' OpenInBrowser.
  bool OpenInBrowser(const std::string& path);

  // A view that has no browser to embed draws the pages of web views itself (their DrawnPage),
  // and says so when it takes the application; the forms then offer to open a page in the
  // browser.
  void SetViewDrawsPages(bool draws) { viewDrawsPages_ = draws; }
  bool ViewDrawsPages() const { return viewDrawsPages_; }

  // Incremented by every message box, file dialog and modal form: a press that opened one of
  // them in its first half (say the OnExit of the edit it took the focus from) loses its click.
  int Interruptions() const { return interruptions_; }

  // Runs the program's whole life, from creating its forms to the end of its message loop, and
  // returns what the program exits with: ExitCode(), or 1 when something escaped it, which is
  // shown in the error box first (unless nothing is left to show it with).
  int Run(const std::function<void()>& life);

  // Runs fn as one event entering from outside; returns false when it threw. PortError passes
  // through.
  bool Dispatch(const std::function<void()>& fn);

  // User input. Each returns false when the input was ignored: the control is not usable, its
  // form is not the one that takes input (a modal form is up), or the control does not take
  // that input. Focus moves first where a click would move it.

  // Clicks or tabs into a focusable control.
  bool UserFocus(Control& control, FocusMove how = FocusMove::Click);
  // Moves the focus from the control (after giving it the focus) to Form::NextFocusTarget, as
  // Tab does; returns the control that has the focus afterwards: the control itself when its
  // exit failed on its text, nullptr when the focus could not move at all.
  Control* UserLeave(Control& control);
  // Replaces the whole text of an edit or a combo box as one change: without its control
  // characters (Tab, line breaks, ...), cut to MaxLength, ignored by a read-only edit. A combo
  // box's item index follows the text; its OnChange runs when the text changed.
  // The typing is refused when the click could not take the focus there (another edit's exit
  // failed and kept it).
  bool UserType(Control& control, const std::string& text);
  // Keys typed into the focused edit or combo box where its caret is, one change per key: each
  // character replaces the selection (a key that would pass MaxLength is refused, as the
  // widget refuses it); an empty text is one Delete, which removes the selection or the
  // character after the caret. False when the control has not the focus on the active form.
  bool UserKeys(Control& control, const std::string& text);
  // The user moved the caret or the selection of an edit or a combo box (the mouse, the arrow
  // keys): nothing runs, but the next keys and the next focus rules start from there.
  bool UserSelect(Control& control, int start, int length);
  // Chooses item `index` of a combo box: item index and text follow, OnChange runs.
  bool UserPick(Control& control, int index);
  // One click on an up-down arrow: the position steps by one within its range.
  bool UserUp(Control& control) { return UserStep(control, +1); }
  bool UserDown(Control& control) { return UserStep(control, -1); }
  // PageUp or PageDown in an up-down's edit: ten steps at once, clamped.
  bool UserPage(Control& upDown, bool up) { return UserStep(upDown, up ? +kPageStep : -kPageStep); }
  static constexpr int kPageStep = 10;
  // A button (ModalResult, then OnClick), a check box (toggles, which runs OnClick), an image
  // or a label (OnClick).
  bool UserClick(Control& control);
  // The second click of a double click: OnDblClick (report the first one with UserClick).
  bool UserDblClick(Control& control);
  bool UserMouseMove(Control& control, int x, int y);
  // Enter on a form presses its usable default button, without moving the focus.
  bool UserPressEnter(Form& form);
  // Escape: a window other than the main one presses its cancel button, or closes without one.
  bool UserPressEscape(Form& form);
  // A key the form has a shortcut for ("F9"): its handler runs, the focus stays.
  bool UserShortcut(Form& form, const std::string& key);
  // The user brings a form to the front; its OnActivate runs when it was not the active one.
  bool UserActivate(Form& form);
  // The close box of a window: see Form::Close.
  bool UserClose(Form& form);

 private:
  friend class Form;

  void Notify(const Change& change);
  // Makes `form` the active one (raising OnActivate) unless it already is.
  void Activate(Form& form);
  // `form` is no longer visible: the activation returns to the form active before it.
  void Deactivated(Form& form);
  // Drops `form` from the activation history without raising anything.
  void Forget(Form& form);
  void Terminate();
  bool AcceptsInput(const Control& control) const;
  bool TakesInput(const Form& form) const;
  void BringForward(Form& form);
  bool FocusForPress(Control& control);
  void CaretAfter(TextField& field, const std::string& typed);
  bool UserStep(Control& control, int delta);
  Ports& RequirePorts();
  void Adopt(std::unique_ptr<Form> form);

  std::string title_;
  Ports* ports_ = nullptr;
  std::vector<std::unique_ptr<Form>> forms_;
  std::vector<Form*> activation_;  // most recently activated last
  std::vector<Form*> modal_;       // forms shown modally, innermost last
  Form* active_ = nullptr;
  bool terminated_ = false;
  int exitCode_ = 0;
  int interruptions_ = 0;
  bool viewDrawsPages_ = false;
  std::function<void(const Change&)> observer_;
};

template <class T, class... Args>
T& Application::CreateForm(Args&&... args) {
  static_assert(std::is_base_of_v<Form, T>, "CreateForm creates forms");
  auto owned = std::make_unique<T>(*this, std::forward<Args>(args)...);
  T& form = *owned;
  Adopt(std::move(owned));
  return form;
}

}  // namespace zardi
