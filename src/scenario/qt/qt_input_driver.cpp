#include "scenario/qt/qt_input_driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

#include "scenario/qt/synthetic_input.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace zardi {

namespace {

constexpr int kActivationWaitMs = 2000;

QPoint Q(WindowDriver::Point at) { return QPoint(at.x, at.y); }

}  // namespace

QtInputDriver::QtInputDriver(std::unique_ptr<QtView> view, std::unique_ptr<QApplication> qt)
    : qt_(std::move(qt)), view_(std::move(view)) {}

QtInputDriver::~QtInputDriver() = default;

void QtInputDriver::Settle() {
  // Window-system events (activation above all) arrive in turns; a few turns let a chain of
  // them come to rest.
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

WindowDriver::InputCount QtInputDriver::Inputs() const {
  const QtView::InputCount count = view_->Inputs();
  return {count.accepted, count.ignored};
}

bool QtInputDriver::Reachable(const Control& control) const {
  QWidget* w = view_->WidgetFor(control);
  if (w == nullptr || !w->isVisible() || !w->isEnabled() || !control.Usable()) return false;
  QWidget* modal = QApplication::activeModalWidget();
  return modal == nullptr || modal == w->window();
}

bool QtInputDriver::Shown(Form& form) const {
  QWidget* w = view_->WidgetFor(form);
  return w != nullptr && w->isVisible();
}

bool QtInputDriver::Activatable(Form& form) const {
  QWidget* modal = QApplication::activeModalWidget();
  return Shown(form) && (modal == nullptr || modal == view_->WidgetFor(form));
}

bool QtInputDriver::HasField(const Control& field) const {
  return view_->LineEditFor(field) != nullptr;
}

bool QtInputDriver::HasKeyFocus(const Control& field) const {
  return view_->LineEditFor(field)->hasFocus();
}

int QtInputDriver::ItemCount(const Control& combo) const {
  auto* box = dynamic_cast<QComboBox*>(view_->WidgetFor(combo));
  return box != nullptr ? box->count() : 0;
}

WindowDriver::Point QtInputDriver::Center(const Control& control) const {
  const QPoint at = view_->WidgetFor(control)->rect().center();
  return {at.x(), at.y()};
}

int QtInputDriver::CheckBoxMiddle(const Control& box) const {
  QWidget* w = view_->WidgetFor(box);
  return w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) / 2;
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
void QtInputDriver::ComeInto(const Control& control) {
  QWidget* w = view_->WidgetFor(control);
  if (w != nullptr && !w->hasFocus()) w->setFocus(Qt::MouseFocusReason);
}

// A real focus change, as Tab or a click into the next control makes it.
void QtInputDriver::TabOut(const Control&, const Control& next) {
  QWidget* w = view_->WidgetFor(next);
  if (w != nullptr && !w->hasFocus()) w->setFocus(Qt::TabFocusReason);
}

void QtInputDriver::SelectAllKeys(const Control& field) {
  synthetic::KeyClick(view_->LineEditFor(field), Qt::Key_A, Qt::ControlModifier);
}

void QtInputDriver::DeleteKey(const Control& field) {
  synthetic::KeyClick(view_->LineEditFor(field), Qt::Key_Delete);
}

void QtInputDriver::TypeText(const Control& field, const std::string& text) {
  synthetic::TypeText(view_->LineEditFor(field), QString::fromStdString(text));
}

bool QtInputDriver::ChooseFromList(const Control& combo, int index) {
  auto* box = static_cast<QComboBox*>(view_->WidgetFor(combo));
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
}

void QtInputDriver::ClickArrow(const Control& upDown, bool up) {
  QAbstractButton* arrow = view_->ArrowFor(upDown, up);
  synthetic::MouseClick(arrow, arrow->rect().center());
}

void QtInputDriver::ClickAt(const Control& control, Point at) {
  synthetic::MouseClick(view_->WidgetFor(control), Q(at));
}

void QtInputDriver::DoubleClickAt(const Control& control, Point at) {
  synthetic::MouseDoubleClick(view_->WidgetFor(control), Q(at));
  synthetic::MouseRelease(view_->WidgetFor(control), Q(at));
}

void QtInputDriver::MoveMouseTo(const Control& control, Point at) {
  synthetic::MouseMove(view_->WidgetFor(control), Q(at));
}

void QtInputDriver::PressKey(Form& form, const NamedKey& key) {
  Qt::Key code = Qt::Key_Escape;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  switch (key.kind) {
    case NamedKey::Kind::CtrlLetter:
      code = static_cast<Qt::Key>(Qt::Key_A + (key.letter - 'A'));
      modifiers = Qt::ControlModifier;
      break;
    case NamedKey::Kind::Escape:
      break;
    case NamedKey::Kind::Function:
      code = static_cast<Qt::Key>(Qt::Key_F1 + key.number - 1);
      break;
  }
  QWidget* w = view_->WidgetFor(form);
  synthetic::KeyClick(w->focusWidget() != nullptr ? w->focusWidget() : w, code, modifiers);
}

void QtInputDriver::SendClose(Form& form) {
  QCloseEvent close;
  QCoreApplication::sendEvent(view_->WidgetFor(form), &close);
}

bool QtInputDriver::Shot(Form& form, const std::string& pngPath) {
  QWidget* w = view_->WidgetFor(form);
  if (w == nullptr) return false;
  Settle();
  return w->grab().save(QString::fromStdString(pngPath), "PNG");
}

}  // namespace zardi
