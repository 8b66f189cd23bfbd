#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

// The keyboard and the mouse as plain Qt events, sent straight to a widget as the window system
// would deliver them there: modifier keys pressed around a key, a press and its release, the
// second press of a double click.
namespace zardi::synthetic {

// One key with `modifiers` held, carrying `text` (what the key writes, if anything).
void KeyClick(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = QString());
// `text` one character at a time, each as the key that writes it, whatever its script. A
// control character goes as the character alone, not as the key of the same code (Tab would
// move the focus instead): a single-line edit takes none.
void TypeText(QWidget* w, const QString& text);

void MousePress(QWidget* w, QPoint at);
void MouseRelease(QWidget* w, QPoint at);
void MouseClick(QWidget* w, QPoint at);
// The press of the second click, reported as the double click.
void MouseDoubleClick(QWidget* w, QPoint at);
void MouseMove(QWidget* w, QPoint at);

// Waits, delivering events, until the widget's window is the active one; false when it did not
// become active within `timeoutMs`.
bool WaitForActiveWindow(QWidget* w, int timeoutMs);

}  // namespace zardi::synthetic
