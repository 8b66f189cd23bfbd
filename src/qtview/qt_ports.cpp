/*
 * Serves the toolkit's requests by running Qt's own boxes, dialogs and event loops, and turns Qt's
 * outcome back into the toolkit's types. A modal form needs two halves: RunModal lists its nested
 * loop in loops_ and blocks in it, while the listener set up in the constructor runs CheckLoops
 * after user input and quits the loops whose forms are done. RunModal then takes its entry out and
 * fetches the result from the view.
 */
#include "qtview/qt_ports.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "qtview/qt_text.h"
#include "qtview/qt_view.h"
#include "toolkit/application.h"
#include "toolkit/file_dialog.h"

namespace zardi {

namespace {

constexpr int kMessageWaitMilliseconds = 10;

// MessageBox uses this mapping both ways, so each result needs a Qt button of its own; NoButton
// marks a result that gets no button.
QMessageBox::StandardButton QtButton(ModalResult r) {
  switch (r) {
    case ModalResult::Ok:
      return QMessageBox::Ok;
    case ModalResult::Cancel:
      return QMessageBox::Cancel;
    case ModalResult::Abort:
      return QMessageBox::Abort;
    case ModalResult::Retry:
      return QMessageBox::Retry;
    case ModalResult::Ignore:
      return QMessageBox::Ignore;
    case ModalResult::Yes:
      return QMessageBox::Yes;
    case ModalResult::No:
      return QMessageBox::No;
    case ModalResult::None:
      break;
  }
  return QMessageBox::NoButton;
}

QMessageBox::Icon QtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Error:
      return QMessageBox::Critical;
    case MsgIcon::Warning:
      return QMessageBox::Warning;
    case MsgIcon::Information:
      return QMessageBox::Information;
    case MsgIcon::Confirmation:
      return QMessageBox::Question;
    case MsgIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// Boxes and dialogs sit over the window the toolkit has active.
QWidget* OwnerWindow(QtView& view) {
  // With no active form, or one whose window is hidden, the box gets no parent and stands as a
  // window of its own.
  Form* active = view.App().ActiveForm();
  QWidget* w = active != nullptr ? view.WidgetFor(*active) : nullptr;
  return w != nullptr && w->isVisible() ? w : nullptr;
}

}  // namespace

QStringList QtNameFilters(const std::string& filter) {
  QStringList out;
  for (const FileFilter& f : FileFiltersOf(filter)) {
    QStringList patterns;
    for (const std::string& p : f.patterns) patterns << Q(p);
    // The patterns are joined with blanks because Qt splits the text in the parentheses at them.
    out << Q(f.description) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
               QStringLiteral(")");
  }
  return out;
}

QtPorts::QtPorts(QtView& view) : view_(view) {
  // The listener holds `this`, so the ports must live for as long as the view reports input.
  view_.AddInputListener([this] { CheckLoops(); });
}

ModalResult QtPorts::MessageBox(const MessageRequest& request) {
  QMessageBox box(QtIcon(request.icon), Q(request.title), Q(request.text), QMessageBox::NoButton,
                  OwnerWindow(view_));
  // By default Qt guesses the format, and a text that looks like markup would lose its tags.
  box.setTextFormat(Qt::PlainText);
  const std::vector<ModalResult> buttons = BoxButtons(request);
  for (ModalResult r : buttons) {
    if (QtButton(r) == QMessageBox::NoButton) continue;
    QPushButton* button = box.addButton(QtButton(r));
    // Without a caption from the toolkit the button keeps Qt's own text.
    if (const char* caption = ButtonCaption(r)) button->setText(QString::fromUtf8(caption));
  }
  const int pressed = box.exec();
  // Qt returns the standard button's value, looked up here among the buttons offered: with Yes and
  // No, QMessageBox::No matches the second. A value that matches none falls through to
  // ClosedBoxAnswer.
  for (ModalResult r : buttons) {
    if (QtButton(r) == pressed) return r;
  }
  return ClosedBoxAnswer(buttons);
}

std::optional<std::string> QtPorts::FileDialog(const FileDialogRequest& request) {
  const bool open = request.kind == FileDialogRequest::Kind::Open;
  QFileDialog dialog(OwnerWindow(view_), Q(request.title), Q(request.initialDir));
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  // Opening accepts only a file that exists; saving must also take a new name.
  dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  const QStringList filters = QtNameFilters(request.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!request.fileName.empty()) dialog.selectFile(Q(request.fileName));
  if (!request.defaultExt.empty()) dialog.setDefaultSuffix(Q(request.defaultExt));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.front().toStdString();
}

ModalResult QtPorts::RunModal(Form& form) {
  QEventLoop loop;
  // The entry points at a local loop, so it may stay in the list only while this call runs. A
  // modal form opened from another adds its own entry behind the first.
  loops_.push_back({&form, &loop});
  // Tested before the loop starts, since quitting a loop that is not running does nothing: a form
  // already finished would otherwise wait for some later input.
  if (view_.ModalGoesOn(form)) loop.exec(QEventLoop::DialogExec);
  loops_.pop_back();
  // The entry is gone before this call, which may throw the view's waiting error.
  return view_.ModalEnd(form);
}

void QtPorts::CheckLoops() {
  // Outer loops are checked too: when one input finishes both a form and the one that opened it,
  // both loops are told to quit, and the inner one returns first.
  for (const Loop& l : loops_) {
    if (!view_.ModalGoesOn(*l.form)) l.loop->quit();
  }
}

std::optional<Bounds> ScreenWorkArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return std::nullopt;
  // The origin need not be zero: a 40 pixel panel along the top of a 1920 by 1080 screen gives {0,
  // 40, 1920, 1040}.
  const QRect area = screen->availableGeometry();
  return Bounds{area.x(), area.y(), area.width(), area.height()};
}

std::optional<Bounds> QtPorts::WorkArea() const { return ScreenWorkArea(); }

void QtPorts::ProcessOneMessage() {
  // The caller also waits for a page between these turns: a timer ends the wait for a window
  // message soon, so that an idle window never holds the page up.
  QTimer::singleShot(kMessageWaitMilliseconds, QCoreApplication::instance(), [] {});
  // If another event ends the wait first, the timer still fires in a later turn, where its empty
  // handler does nothing.
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace zardi
