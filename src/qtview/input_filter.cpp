#include "qtview/input_filter.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <vector>

#include "qtview/focus_sync.h"
#include "qtview/user_input.h"
#include "qtview/view_state.h"
#include "qtview/widget_registry.h"
#include "qtview/window_activation.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace zardi {

namespace {

// A control inside a disabled container looks usable (as the classic library draws it) but is
// not; input the toolkit would not take anyway stops at the widget.
bool Blocked(const Control& c) { return c.Kind() != ControlKind::Form && !c.Usable(); }

}  // namespace

bool InputFilter::eventFilter(QObject* watched, QEvent* e) {
  if (state_.closing) return false;
  Control* c = registry_.ControlFor(watched);
  if (c == nullptr) return false;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
      activation_.UserIsHere();
      if (Blocked(*c)) {
        input_.Blocked();
        return true;
      }
      if (e->type() == QEvent::KeyPress) return OnKey(*c, static_cast<const QKeyEvent&>(*e));
      return false;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyRelease:
      return Blocked(*c);
    case QEvent::Wheel:
      // The wheel turns the focused control's list only, not whichever the mouse is over.
      if (c->Kind() == ControlKind::ComboBox && !c->Focused()) return true;
      return Blocked(*c);
    case QEvent::FocusIn:
      OnFocusIn(*c, static_cast<QFocusEvent*>(e)->reason());
      return false;
    case QEvent::Close:
      if (c->Kind() != ControlKind::Form) return false;
      // The toolkit decides whether the window goes; its change hides it.
      e->ignore();
      input_.Close(static_cast<Form&>(*c));
      return true;
    case QEvent::WindowActivate:
      if (c->Kind() == ControlKind::Form && !state_.Quiet()) {
        auto& form = static_cast<Form&>(*c);
        if (activation_.ReportedByUser(form)) input_.Activate(form);
      }
      return false;
    default:
      return false;
  }
}

// Enter presses the form's default button, or the focused button itself; the text fields never
// see it (an editable combo box would choose a matching item on Enter). The arrow keys in the
// edit of an up-down step the up-down, as its arrows do.
namespace {

// The Latin capital on the key pressed: the key's own letter, or for a Cyrillic letter the Latin
// one on the same key of the Russian layout (ЙЦУКЕН over QWERTY); 0 for any other key.
char LatinLetterOf(const QKeyEvent& key) {
  if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
    return static_cast<char>('A' + (key.key() - Qt::Key_A));
  }
  static const char16_t kCyrillic[] = u"йцукенгшщзфывапролдячсмить";
  static const char kLatin[] = "QWERTYUIOPASDFGHJKLZXCVBNM";
  // With Ctrl held the text is a control character or nothing; the key code tells the letter, the
  // text only where the code does not.
  std::vector<char16_t> candidates;
  if (key.key() > 0 && key.key() <= 0xFFFF)
    candidates.push_back(QChar(key.key()).toLower().unicode());
  if (key.text().size() == 1) candidates.push_back(key.text().at(0).toLower().unicode());
  for (const char16_t ch : candidates) {
    for (int i = 0; kCyrillic[i] != 0; ++i) {
      if (kCyrillic[i] == ch) return kLatin[i];
    }
  }
  return 0;
}

}  // namespace

bool InputFilter::OnKey(Control& c, const QKeyEvent& key) {
  // Ctrl with a letter is a form's shortcut ("Ctrl+O", "Ctrl+Shift+S"), named by the Latin
  // letter of the key whatever the layout: the user's keyboard is mostly Russian.
  const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
  if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier)) {
    const char letter = LatinLetterOf(key);
    if (letter == 0) return false;
    const std::string name =
        std::string(held & Qt::ShiftModifier ? "Ctrl+Shift+" : "Ctrl+") + letter;
    if (c.OwnerForm().FindShortcut(name) == nullptr) return false;
    input_.Shortcut(c, name);
    return true;
  }
  if (key.modifiers() & ~Qt::KeypadModifier) return false;
  // The function keys are the forms' shortcuts, wherever the focus is on them.
  if (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F12) {
    const std::string name = "F" + std::to_string(key.key() - Qt::Key_F1 + 1);
    if (c.OwnerForm().FindShortcut(name) == nullptr) return false;
    input_.Shortcut(c, name);
    return true;
  }
  if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down || key.key() == Qt::Key_PageUp ||
      key.key() == Qt::Key_PageDown) {
    auto* edit = dynamic_cast<Edit*>(&c);
    UpDown* upDown = edit != nullptr ? edit->Associate() : nullptr;
    if (upDown == nullptr) return false;
    const bool page = key.key() == Qt::Key_PageUp || key.key() == Qt::Key_PageDown;
    input_.Step(*upDown, key.key() == Qt::Key_Up || key.key() == Qt::Key_PageUp, page);
    return true;
  }
  if (key.key() == Qt::Key_Escape) {
    input_.PressEscape(c);
    return true;
  }
  if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
  if (c.Kind() == ControlKind::Button || c.Kind() == ControlKind::BitBtn) {
    input_.Click(c);
  } else {
    input_.PressEnter(c);
  }
  return true;
}

void InputFilter::OnFocusIn(Control& c, Qt::FocusReason reason) {
  if (state_.Quiet() || c.Kind() == ControlKind::Form) return;
  switch (reason) {
    case Qt::MouseFocusReason:
      input_.Focus(c, FocusMove::Click);
      return;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
      input_.Focus(c, FocusMove::Tab);
      return;
    default:
      // The window came back, or a popup went: Qt restores a focus the user did not choose.
      focus_.SyncLater(c.OwnerForm());
      return;
  }
}

}  // namespace zardi
