/*
 * Passes the user's input to the toolkit, then brings the widgets in line with what the toolkit
 * made of it. All inputs but Select go through Hand, which makes the toolkit call, counts it,
 * refreshes, syncs focus and tells the listeners. An exception from the toolkit is kept in
 * pending_ instead of crossing Qt's event code, until RethrowPendingError throws it.
 */
#include "qtview/user_input.h"

#include <QLineEdit>

#include "qtview/control_refresh.h"
#include "qtview/focus_sync.h"
#include "qtview/form_windows.h"
#include "qtview/view_state.h"
#include "qtview/window_activation.h"
#include "toolkit/application.h"

namespace zardi {

void UserInput::Click(Control& c) {
  Hand(c, [&] { return app_.UserClick(c); });
}

void UserInput::DblClick(Control& c) {
  Hand(c, [&] { return app_.UserDblClick(c); });
}

void UserInput::MouseMove(Control& image, int x, int y) {
  Hand(image, [&] { return app_.UserMouseMove(image, x, y); });
}

void UserInput::Type(Control& c, const QString& text) {
  // Hand tests this too, but would return without clearing `typing`, and Select would go on
  // ignoring this control.
  if (state_.Quiet()) return;
  state_.typing = &c;
  Hand(c, [&] { return app_.UserType(c, text.toStdString()); });
}

void UserInput::Select(Control& c, const QLineEdit& line) {
  if (state_.Quiet() || state_.typing == &c) return;
  // The line edit counts UTF-16 units, the toolkit characters.
  auto characters = [&line](int units) {
    // For a letter followed by an emoji of two units, a cursor at unit 3 is at character 2.
    return static_cast<int>(line.text().left(units).toUcs4().size());
  };
  int start = line.cursorPosition();
  int end = start;
  if (line.hasSelectedText()) {
    start = line.selectionStart();
    end = line.selectionEnd();
  }
  const int from = characters(start);
  // The toolkit takes a start and a length; without a selection the length is 0 and the start is
  // the cursor.
  app_.UserSelect(c, from, characters(end) - from);
}

void UserInput::Pick(Control& combo, int index) {
  Hand(combo, [&] { return app_.UserPick(combo, index); });
}

void UserInput::Step(Control& upDown, bool up, bool page) {
  Hand(upDown, [&] {
    if (page) return app_.UserPage(upDown, up);
    return up ? app_.UserUp(upDown) : app_.UserDown(upDown);
  });
}

void UserInput::Shortcut(Control& at, const std::string& key) {
  Hand(at, [&] { return app_.UserShortcut(at.OwnerForm(), key); });
}

void UserInput::PressEnter(Control& at) {
  Hand(at, [&] { return app_.UserPressEnter(at.OwnerForm()); });
}

void UserInput::PressEscape(Control& at) {
  Hand(at, [&] { return app_.UserPressEscape(at.OwnerForm()); });
}

void UserInput::Focus(Control& c, FocusMove how) {
  Form& form = c.OwnerForm();
  // A focus-in that only confirms the toolkit's state is neither counted nor followed by another
  // sync. The same control in a form that is not active still goes through.
  if (form.ActiveControl() == &c && app_.ActiveForm() == &form) return;
  // The widget has not seen its focus-in yet; moving Qt's focus again must wait until it has.
  Hand(
      c, [&] { return app_.UserFocus(c, how); }, FocusAfter::Later);
}

void UserInput::Activate(Form& form) {
  Hand(form, [&] { return app_.UserActivate(form); });
}

void UserInput::Close(Form& form) {
  Hand(form, [&] { return app_.UserClose(form); });
}

void UserInput::Hand(Control& c, const std::function<bool()>& hand, FocusAfter after) {
  if (state_.Quiet()) return;
  bool accepted = false;
  try {
    accepted = hand();
  } catch (...) {
    // Only the first error is kept while one waits; the input counts as ignored.
    if (!pending_) pending_ = std::current_exception();
  }
  state_.typing = nullptr;
  ++(accepted ? count_.accepted : count_.ignored);
  // While closing, widgets and focus are left alone, but the listeners below still run.
  if (!state_.closing) {
    {
      // The inner braces end the guard before focus is synced.
      Refreshing guard(state_);
      if (c.Kind() == ControlKind::Form) {
        windows_.ShowOrHide(static_cast<Form&>(c));
      } else {
        controls_.RefreshAll(c);
      }
    }
    Form& form = c.OwnerForm();
    if (after == FocusAfter::Later) {
      focus_.SyncLater(form);
    } else {
      focus_.Sync(form);
    }
    // The window system may already have brought forward a window whose activation the toolkit
    // refused, so the active one is requested again.
    if (!accepted && c.Kind() == ControlKind::Form) activation_.RequestActive();
  }
  // Last, and after a failed input as well, so that listeners see the finished state and a modal
  // loop can end on an error.
  for (const auto& listener : listeners_) listener();
}

void UserInput::RethrowPendingError() {
  if (!pending_) return;
  std::exception_ptr e = pending_;
  // Cleared before the throw, so that the error is reported once and a later one can be kept.
  pending_ = nullptr;
  std::rethrow_exception(e);
}

}  // namespace zardi
