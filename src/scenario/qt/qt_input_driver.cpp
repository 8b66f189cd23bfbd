#include "scenario/qt/qt_input_driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <cstdio>

#include "scenario/qt/synthetic_input.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace zardi {

namespace {

constexpr int kActivationWaitMs = 2000;

QtMessageHandler previousHandler = nullptr;

// A scenario's standard error is where its failures go. The offscreen platform reports every
// window feature it lacks, and Qt the missing runtime folder of a bare environment; neither is
// news about the scenario.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support")) ||
      message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) {
    return;
  }
  if (previousHandler != nullptr) {
    previousHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

// The QApplication a driver needs, when the process has none yet; it goes with the driver, so
// that Qt and the font stack below it are taken down in order before the process ends.
std::unique_ptr<QApplication> MakeQApplication() {
  if (QApplication::instance() != nullptr) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static const bool quiet = [] {
    previousHandler = qInstallMessageHandler(QuietHandler);
    return true;
  }();
  (void)quiet;
  // QApplication keeps argc and argv for its whole life.
  static int argc = 1;
  static char name[] = "zardi-ticket";
  static char* argv[] = {name, nullptr};
  auto qt = std::make_unique<QApplication>(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  return qt;
}

QPoint Q(WindowPort::Point at) { return QPoint(at.x, at.y); }

// Plain Qt events, sent straight to the widgets as the window system would deliver them there.
class QtPort : public WindowPort {
 public:
  explicit QtPort(QtView& view) : WindowPort(view), view_(view) {}

  void Settle() override {
    // Window-system events (activation above all) arrive in turns; a few turns let a chain of
    // them come to rest.
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
  }

  bool Shot(Form& form, const std::string& pngPath) override {
    QWidget* w = view_.WidgetFor(form);
    if (w == nullptr) return false;
    Settle();
    return w->grab().save(QString::fromStdString(pngPath), "PNG");
  }

  bool Reachable(const Control& control) const override {
    QWidget* w = view_.WidgetFor(control);
    if (w == nullptr || !w->isVisible() || !w->isEnabled() || !control.Usable()) return false;
    QWidget* modal = QApplication::activeModalWidget();
    return modal == nullptr || modal == w->window();
  }

  bool Shown(Form& form) const override {
    QWidget* w = view_.WidgetFor(form);
    return w != nullptr && w->isVisible();
  }

  bool Activatable(Form& form) const override {
    QWidget* modal = QApplication::activeModalWidget();
    return Shown(form) && (modal == nullptr || modal == view_.WidgetFor(form));
  }

  bool HasField(const Control& field) const override { return view_.LineEditFor(field) != nullptr; }

  bool HasKeyFocus(const Control& field) const override {
    return view_.LineEditFor(field)->hasFocus();
  }

  int ItemCount(const Control& combo) const override {
    auto* box = dynamic_cast<QComboBox*>(view_.WidgetFor(combo));
    return box != nullptr ? box->count() : 0;
  }

  Point Center(const Control& control) const override {
    const QPoint at = view_.WidgetFor(control)->rect().center();
    return {at.x(), at.y()};
  }

  int CheckBoxMiddle(const Control& box) const override {
    QWidget* w = view_.WidgetFor(box);
    return w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) / 2;
  }

  bool MakeActive(Form& form) override {
    QWidget* w = view_.WidgetFor(form);
    if (w == nullptr || !w->isVisible()) return false;
    if (QApplication::activeWindow() != w) {
      view_.ActivateAsUser(form);
      if (!synthetic::WaitForActiveWindow(w, kActivationWaitMs)) return false;
    }
    Settle();
    return true;
  }

  // What a click into the control does to the focus, without the click's other effects.
  void ComeInto(const Control& control) override { FocusAs(control, Qt::MouseFocusReason); }

  // A real focus change, as Tab or a click into the next control makes it.
  void TabOut(const Control&, const Control& next) override { FocusAs(next, Qt::TabFocusReason); }

  void SelectAllKeys(const Control& field) override {
    synthetic::KeyClick(view_.LineEditFor(field), Qt::Key_A, Qt::ControlModifier);
  }

  void DeleteKey(const Control& field) override {
    synthetic::KeyClick(view_.LineEditFor(field), Qt::Key_Delete);
  }

  void TypeText(const Control& field, const std::string& text) override {
    synthetic::TypeText(view_.LineEditFor(field), QString::fromStdString(text));
  }

  bool ChooseFromList(const Control& combo, int index) override {
    auto* box = static_cast<QComboBox*>(view_.WidgetFor(combo));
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

  void ClickArrow(const Control& upDown, bool up) override {
    QAbstractButton* arrow = view_.ArrowFor(upDown, up);
    synthetic::MouseClick(arrow, arrow->rect().center());
  }

  void SendMouse(const Control& control, Mouse event, Point at) override {
    static void (*const kSend[])(QWidget*, QPoint) = {
        synthetic::MousePress, synthetic::MouseRelease, synthetic::MouseDoubleClick,
        synthetic::MouseMove};
    kSend[static_cast<int>(event)](view_.WidgetFor(control), Q(at));
  }

  void PressKey(Form& form, const NamedKey& key) override {
    Qt::Key code = Qt::Key_Escape;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (key.kind == NamedKey::Kind::CtrlLetter) {
      code = static_cast<Qt::Key>(Qt::Key_A + (key.letter - 'A'));
      modifiers = Qt::ControlModifier;
      if (key.shift) modifiers |= Qt::ShiftModifier;
    } else if (key.kind == NamedKey::Kind::Function) {
      code = static_cast<Qt::Key>(Qt::Key_F1 + key.number - 1);
    } else if (key.kind == NamedKey::Kind::PageUp) {
      code = Qt::Key_PageUp;
    } else if (key.kind == NamedKey::Kind::PageDown) {
      code = Qt::Key_PageDown;
    }
    QWidget* w = view_.WidgetFor(form);
    synthetic::KeyClick(w->focusWidget() != nullptr ? w->focusWidget() : w, code, modifiers);
  }

  void SendClose(Form& form) override {
    QCloseEvent close;
    QCoreApplication::sendEvent(view_.WidgetFor(form), &close);
  }

 private:
  void FocusAs(const Control& control, Qt::FocusReason reason) {
    QWidget* w = view_.WidgetFor(control);
    if (w != nullptr && !w->hasFocus()) w->setFocus(reason);
  }

  QtView& view_;
};

}  // namespace

QtInputDriver::QtInputDriver(std::unique_ptr<QtView> view, std::unique_ptr<QApplication> qt)
    : WindowDriver(std::make_unique<QtPort>(*view)), qt_(std::move(qt)), view_(std::move(view)) {}

QtInputDriver::~QtInputDriver() = default;

std::unique_ptr<InputDriver> MakeQtDriver(Application& app) {
  std::unique_ptr<QApplication> qt = MakeQApplication();
  auto driver = std::make_unique<QtInputDriver>(std::make_unique<QtView>(app), std::move(qt));
  driver->Settle();
  return driver;
}

}  // namespace zardi
