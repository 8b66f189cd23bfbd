#pragma once

#include <functional>
#include <memory>

#include "toolkit/application.h"
#include "view/native_view.h"
#include "win32view/win32_api.h"

namespace zardi {

// Draws the forms of an application as the system's own windows, one top-level window per form
// and one child window per control, chosen by the control's kind alone: the Win32 backend of the
// view core, which keeps them in step with the toolkit and hands the user's input on. The
// toolkit is the truth: focus, activation, texts and states shown are always its own. One view
// per process at a time; it must not outlive the application.
class Win32View : public NativeView {
 public:
  explicit Win32View(Application& app);
  Win32View(const Win32View&) = delete;
  Win32View& operator=(const Win32View&) = delete;
  ~Win32View() override;

  // A form's window or the window that shows a control, built now if it is not there yet.
  HWND WindowFor(const Control& control) const;
  // Whether the control's (or form's) window has been built, without building it.
  bool HasWindow(const Control& control) const;
  // Where the text of an edit or a combo box is typed: the edit, or the combo box's own edit.
  HWND TextWindowFor(const Control& control) const;
  // The control a window (or one of its inner parts) shows; nullptr for any other window.
  Control* ControlFor(HWND window) const;
  // The screen's dots per inch; the layouts are drawn at 96.
  int Dpi() const;

  // Brings the form's window forward as the user would.
  void ActivateAsUser(Form& form);

  // Handles one window message, waiting for one when `wait` and none is pending. False when
  // there was none to handle, or the message loop is to end (WM_QUIT, which is left queued).
  // The thread's message loop, which needs no view: whoever posts to the windows pumps with it.
  static bool PumpOne(bool wait);
  // Handles every message pending now.
  static void PumpPending();

  class Impl;

 protected:
  ViewCore& Core() const override;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace zardi
