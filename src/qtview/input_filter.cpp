#include "qtview/input_filter.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

#include "qtview/focus_sync.h"
#include "qtview/widget_registry.h"
#include "qtview/window_activation.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "view/key_map.h"
#include "view/view_core.h"

namespace zardi {

bool InputFilter::eventFilter(QObject* watched, QEvent* e) {
  if (core_.Closing()) return false;
  Control* c = registry_.ControlFor(watched);
  if (c == nullptr) return false;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
      activation_.UserIsHere();
      if (core_.StopsAt(*c, /*start=*/true)) return true;
      if (e->type() == QEvent::KeyPress) return OnKey(*c, static_cast<const QKeyEvent&>(*e));
      return false;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyRelease:
      return core_.StopsAt(*c, /*start=*/false);
    case QEvent::Wheel:
      // The wheel turns the focused control's list only, not whichever the mouse is over.
      if (c->Kind() == ControlKind::ComboBox && !c->Focused()) return true;
      return core_.StopsAt(*c, /*start=*/false);
    case QEvent::FocusIn:
      OnFocusIn(*c, static_cast<QFocusEvent*>(e)->reason());
      return false;
    case QEvent::Close:
      if (c->Kind() != ControlKind::Form) return false;
      // The toolkit decides whether the window goes; its change hides it.
      e->ignore();
      core_.Close(static_cast<Form&>(*c));
      return true;
    case QEvent::WindowActivate:
      if (c->Kind() == ControlKind::Form && !core_.Quiet()) {
        auto& form = static_cast<Form&>(*c);
        if (activation_.ReportedByUser(form)) core_.Activate(form);
      }
      return false;
    default:
      return false;
  }
}

bool InputFilter::OnKey(Control& c, const QKeyEvent& key) {
  KeyStroke k;
  const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
  k.ctrl = held.testFlag(Qt::ControlModifier);
  k.shift = held.testFlag(Qt::ShiftModifier);
  k.otherModifier = (held & ~(Qt::ControlModifier | Qt::ShiftModifier)) != 0;
  const int code = key.key();
  if (code >= Qt::Key_F1 && code <= Qt::Key_F12) {
    k.code = KeyStroke::Code::Function;
    k.number = code - Qt::Key_F1 + 1;
  } else if (code == Qt::Key_Up || code == Qt::Key_Down) {
    k.code = code == Qt::Key_Up ? KeyStroke::Code::Up : KeyStroke::Code::Down;
  } else if (code == Qt::Key_PageUp || code == Qt::Key_PageDown) {
    k.code = code == Qt::Key_PageUp ? KeyStroke::Code::PageUp : KeyStroke::Code::PageDown;
  } else if (code == Qt::Key_Escape) {
    k.code = KeyStroke::Code::Escape;
  } else if (code == Qt::Key_Return || code == Qt::Key_Enter) {
    k.code = KeyStroke::Code::Enter;
  } else {
    // With Ctrl held the text is a control character or nothing; the key code tells the
    // letter, the text only where the code does not.
    k.letter = code > 0 && code <= 0xFFFF ? LatinLetterOf(static_cast<char32_t>(code)) : 0;
    if (k.letter == 0 && key.text().size() == 1)
      k.letter = LatinLetterOf(key.text().at(0).unicode());
    if (k.letter != 0) k.code = KeyStroke::Code::Letter;
  }
  return core_.Key(c, k);
}

void InputFilter::OnFocusIn(Control& c, Qt::FocusReason reason) {
  if (core_.Quiet() || c.Kind() == ControlKind::Form) return;
  switch (reason) {
    case Qt::MouseFocusReason:
      core_.Focus(c, FocusMove::Click, /*syncLater=*/true);
      return;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
      core_.Focus(c, FocusMove::Tab, /*syncLater=*/true);
      return;
    default:
      // The window came back, or a popup went: Qt restores a focus the user did not choose.
      focus_.SyncLater(c.OwnerForm());
      return;
  }
}

}  // namespace zardi
