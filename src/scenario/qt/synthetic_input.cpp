#include "scenario/qt/synthetic_input.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace zardi::synthetic {

namespace {

struct Modifier {
  Qt::KeyboardModifier flag;
  Qt::Key key;
};
// In the order a hand presses them; released the other way round.
constexpr Modifier kModifiers[] = {{Qt::ShiftModifier, Qt::Key_Shift},
                                   {Qt::ControlModifier, Qt::Key_Control},
                                   {Qt::AltModifier, Qt::Key_Alt},
                                   {Qt::MetaModifier, Qt::Key_Meta}};

void SendKey(QWidget* w, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
             const QString& text) {
  QKeyEvent event(type, key, modifiers, text);
  QCoreApplication::sendEvent(w, &event);
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Buttons held after the event: the left button is the only one these actions use.
void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  QMouseEvent event(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &event);
}

}  // namespace

void KeyClick(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  Qt::KeyboardModifiers held;
  for (const Modifier& m : kModifiers) {
    if (!(modifiers & m.flag)) continue;
    SendKey(w, QEvent::KeyPress, m.key, held, QString());
    held |= m.flag;
  }
  SendKey(w, QEvent::KeyPress, key, modifiers, text);
  SendKey(w, QEvent::KeyRelease, key, modifiers, text);
  for (auto it = std::rbegin(kModifiers); it != std::rend(kModifiers); ++it) {
    if (!(modifiers & it->flag)) continue;
    held &= ~it->flag;
    SendKey(w, QEvent::KeyRelease, it->key, held, QString());
  }
}

void TypeText(QWidget* w, const QString& text) {
  for (const char32_t c : text.toUcs4()) {
    // A layout's key for a letter is reported as the letter's capital, as Qt's own keyboard
    // mapping does.
    const auto key = IsControl(c) ? Qt::Key_unknown : static_cast<Qt::Key>(QChar::toUpper(c));
    KeyClick(w, key, Qt::NoModifier, QString::fromUcs4(&c, 1));
  }
}

void MousePress(QWidget* w, QPoint at) {
  SendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

void MouseRelease(QWidget* w, QPoint at) {
  SendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void MouseClick(QWidget* w, QPoint at) {
  MousePress(w, at);
  MouseRelease(w, at);
}

void MouseDoubleClick(QWidget* w, QPoint at) {
  SendMouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
}

void MouseMove(QWidget* w, QPoint at) {
  SendMouse(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

bool WaitForActiveWindow(QWidget* w, int timeoutMs) {
  QWindow* window = w->window()->windowHandle();
  if (window == nullptr) return false;
  const QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents,
                                    std::max<int>(1, int(deadline.remainingTime())));
    // Processing events leaves what was scheduled for deletion at this level of the loop alone;
    // a turn of the loop proper would have deleted it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (window->isActive()) return true;
    QThread::msleep(
        static_cast<unsigned long>(std::clamp<qint64>(deadline.remainingTime(), 0, 10)));
  } while (!deadline.hasExpired());
  return window->isActive();
}

}  // namespace zardi::synthetic
