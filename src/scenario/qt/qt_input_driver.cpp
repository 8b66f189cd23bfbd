#include "scenario/qt/qt_input_driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QStyle>
#include <QWidget>
#include <optional>

#include "scenario/key_name.h"
#include "scenario/qt/synthetic_input.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace zardi {

namespace {

constexpr int kActivationWaitMs = 2000;

}  // namespace

QtInputDriver::QtInputDriver(std::unique_ptr<QtView> view, std::unique_ptr<QApplication> qt)
    : qt_(std::move(qt)), view_(std::move(view)) {}

QtInputDriver::~QtInputDriver() = default;

void QtInputDriver::Settle() {
  // Window-system events (activation above all) arrive in turns; a few turns let a chain of
  // them come to rest.
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool QtInputDriver::Reachable(const Control& control) const {
  QWidget* w = view_->WidgetFor(control);
  if (w == nullptr || !w->isVisible() || !w->isEnabled() || !control.Usable()) return false;
  QWidget* modal = QApplication::activeModalWidget();
  return modal == nullptr || modal == w->window();
}

bool QtInputDriver::MakeActive(Form& form) {
  QWidget* w = view_->WidgetFor(form);
  if (w == nullptr || !w->isVisible()) return false;
  if (QApplication::activeWindow() != w) {
    view_->ActivateAsUser(form);
    if (!synthetic::WaitForActiveWindow(w, kActivationWaitMs)) return false;
  }
  Settle();
  return true;
}

// What a click into the control does to the focus, without the click's other effects.
void QtInputDriver::FocusAsUser(const Control& control, Qt::FocusReason reason) {
  QWidget* w = view_->WidgetFor(control);
  if (w != nullptr && !w->hasFocus()) w->setFocus(reason);
}

template <class F>
bool QtInputDriver::Act(F&& events, bool mustReach) {
  const QtView::InputCount before = view_->Inputs();
  const bool done = events();
  Settle();
  view_->RethrowPendingError();
  const QtView::InputCount after = view_->Inputs();
  if (!done || after.ignored != before.ignored) return false;
  return !mustReach || after.accepted != before.accepted;
}

bool QtInputDriver::Type(Control& control, const std::string& text) {
  QLineEdit* line = view_->LineEditFor(control);
  if (!IsTextField(control) || line == nullptr || !Reachable(control)) return false;
  return Act(
      [&] {
        if (!MakeActive(control.OwnerForm())) return false;
        FocusAsUser(control, Qt::MouseFocusReason);
        Settle();
        // A read-only edit takes the click, but none of the keys; and the keys go where the
        // focus is, which another edit's failed exit may have kept.
        if (line->isReadOnly() || !control.Focused()) return false;
        synthetic::KeyClick(line, Qt::Key_A, Qt::ControlModifier);
        if (text.empty()) {
          synthetic::KeyClick(line, Qt::Key_Delete);
        } else {
          synthetic::TypeText(line, QString::fromStdString(text));
        }
        return true;
      },
      /*mustReach=*/false);
}

bool QtInputDriver::Keys(Control& control, const std::string& text) {
  QLineEdit* line = view_->LineEditFor(control);
  if (!IsTextField(control) || line == nullptr || !Reachable(control)) return false;
  return Act(
      [&] {
        if (!MakeActive(control.OwnerForm())) return false;
        if (line->isReadOnly() || !control.Focused() || !line->hasFocus()) return false;
        if (text.empty()) {
          synthetic::KeyClick(line, Qt::Key_Delete);
        } else {
          synthetic::TypeText(line, QString::fromStdString(text));
        }
        return true;
      },
      /*mustReach=*/false);
}

bool QtInputDriver::Leave(Control& control) {
  if (!control.Focusable() || !Reachable(control)) return false;
  Form& form = control.OwnerForm();
  return Act(
      [&] {
        if (!MakeActive(form)) return false;
        FocusAsUser(control, Qt::MouseFocusReason);
        if (form.ActiveControl() != &control) return false;
        Control* next = form.NextFocusTarget(&control);
        if (next == nullptr) return false;
        const int boxes = view_->App().Interruptions();
        // A real focus change, as Tab or a click into the next control makes it.
        FocusAsUser(*next, Qt::TabFocusReason);
        // An exit that failed on the text showed its box and kept the focus: the leave was
        // carried out all the same.
        return form.ActiveControl() != &control || view_->App().Interruptions() != boxes;
      },
      /*mustReach=*/true);
}

bool QtInputDriver::Pick(Control& combo, int index) {
  auto* box = dynamic_cast<QComboBox*>(view_->WidgetFor(combo));
  if (box == nullptr || !Reachable(combo) || index < 0 || index >= box->count()) return false;
  return Act(
      [&] {
        if (!MakeActive(combo.OwnerForm())) return false;
        FocusAsUser(combo, Qt::MouseFocusReason);
        box->showPopup();
        Settle();
        QAbstractItemView* list = box->view();
        const QModelIndex item = box->model()->index(index, box->modelColumn());
        list->scrollTo(item);
        const QPoint at = list->visualRect(item).center();
        // Over the item, then a click on it: the list follows the mouse as a user's would.
        synthetic::MouseMove(list->viewport(), at);
        synthetic::MouseClick(list->viewport(), at);
        Settle();
        if (list->isVisible()) {
          // The list took the press as the one that opened it; choose with the keyboard.
          list->setCurrentIndex(item);
          synthetic::KeyClick(list, Qt::Key_Return);
        }
        return !list->isVisible();
      },
      /*mustReach=*/true);
}

bool QtInputDriver::Arrow(Control& upDown, bool up) {
  QAbstractButton* arrow = view_->ArrowFor(upDown, up);
  if (arrow == nullptr || !Reachable(upDown)) return false;
  return Act(
      [&] {
        if (!MakeActive(upDown.OwnerForm())) return false;
        synthetic::MouseClick(arrow, arrow->rect().center());
        return true;
      },
      /*mustReach=*/true);
}

bool QtInputDriver::Click(Control& control) {
  QWidget* w = view_->WidgetFor(control);
  if (w == nullptr || control.Kind() == ControlKind::Form || !Reachable(control)) {
    return false;
  }
  QPoint at = w->rect().center();
  if (control.Kind() == ControlKind::CheckBox) {
    // On the box itself: a narrow check box shows little else.
    const int box = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w);
    at.setX(std::min(at.x(), box / 2));
  } else if (const auto it = mouseAt_.find(&control); it != mouseAt_.end()) {
    at = it->second;
  }
  return Act(
      [&] {
        if (!MakeActive(control.OwnerForm())) return false;
        synthetic::MouseClick(w, at);
        return true;
      },
      /*mustReach=*/true);
}

bool QtInputDriver::DblClick(Control& control) {
  QWidget* w = view_->WidgetFor(control);
  if (w == nullptr || control.Kind() == ControlKind::Form || !Reachable(control)) {
    return false;
  }
  const QPoint at = w->rect().center();
  return Act(
      [&] {
        if (!MakeActive(control.OwnerForm())) return false;
        // The first click, then the second press that the window system reports as the double
        // click, then its release.
        synthetic::MouseClick(w, at);
        synthetic::MouseDoubleClick(w, at);
        synthetic::MouseRelease(w, at);
        return true;
      },
      /*mustReach=*/true);
}

bool QtInputDriver::MouseMove(Control& image, int x, int y) {
  QWidget* w = view_->WidgetFor(image);
  if (w == nullptr || image.Kind() != ControlKind::Image || !Reachable(image)) return false;
  const QPoint at(x, y);
  mouseAt_[&image] = at;
  return Act(
      [&] {
        // Moving the mouse over a window does not activate it.
        synthetic::MouseMove(w, at);
        return true;
      },
      /*mustReach=*/true);
}

bool QtInputDriver::Activate(Form& form) {
  QWidget* w = view_->WidgetFor(form);
  if (w == nullptr || !w->isVisible()) return false;
  QWidget* modal = QApplication::activeModalWidget();
  if (modal != nullptr && modal != w) return false;
  return Act([&] { return MakeActive(form) && view_->App().ActiveForm() == &form; },
             /*mustReach=*/false);
}

bool QtInputDriver::Key(Form& form, const std::string& key) {
  QWidget* w = view_->WidgetFor(form);
  if (w == nullptr || !w->isVisible() || !MakeActive(form)) return false;
  // A function key, or Ctrl (and Shift) with a letter, goes to whatever has the focus in the
  // window, as the keyboard sends it.
  const std::optional<NamedKey> named = ParseKeyName(key);
  if (!named) return false;
  Qt::Key code = Qt::Key_Escape;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  switch (named->kind) {
    case NamedKey::Kind::CtrlLetter:
      code = static_cast<Qt::Key>(Qt::Key_A + (named->letter - 'A'));
      modifiers = Qt::ControlModifier;
      if (named->shift) modifiers |= Qt::ShiftModifier;
      break;
    case NamedKey::Kind::Escape:
      break;
    case NamedKey::Kind::Function:
      code = static_cast<Qt::Key>(Qt::Key_F1 + named->number - 1);
      break;
    case NamedKey::Kind::PageUp:
      code = Qt::Key_PageUp;
      break;
    case NamedKey::Kind::PageDown:
      code = Qt::Key_PageDown;
      break;
  }
  QWidget* target = w->focusWidget() != nullptr ? w->focusWidget() : w;
  return Act(
      [&] {
        synthetic::KeyClick(target, code, modifiers);
        return true;
      },
      /*mustReach=*/true);
}

bool QtInputDriver::Close(Form& form) {
  QWidget* w = view_->WidgetFor(form);
  if (w == nullptr || !w->isVisible()) return false;
  return Act(
      [&] {
        QCloseEvent close;
        QCoreApplication::sendEvent(w, &close);
        return true;
      },
      /*mustReach=*/true);
}

bool QtInputDriver::Shot(Form& form, const std::string& pngPath) {
  QWidget* w = view_->WidgetFor(form);
  if (w == nullptr) return false;
  Settle();
  return w->grab().save(QString::fromStdString(pngPath), "PNG");
}

}  // namespace zardi
