#include "qtview/form_windows.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "qtview/control_refresh.h"
#include "qtview/focus_sync.h"
#include "qtview/look.h"
#include "qtview/qt_ports.h"
#include "qtview/qt_text.h"
#include "qtview/widget_registry.h"
#include "qtview/window_activation.h"
#include "toolkit/application.h"
#include "toolkit/look_rules.h"

namespace zardi {

namespace {

// CustomizeWindowHint drops Qt's default title bar buttons, so a window gets only those added
// here: without a system menu none, for a dialog with one just the close button.
Qt::WindowFlags WindowFlags(const Form& form) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (form.SystemMenu()) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  switch (form.BorderStyle()) {
    case BorderStyle::Sizeable:
      if (form.SystemMenu()) flags |= Qt::WindowMinMaxButtonsHint;
      break;
    case BorderStyle::Single:
      if (form.SystemMenu()) flags |= Qt::WindowMinimizeButtonHint;
      break;
    case BorderStyle::Dialog:
      break;
  }
  return flags;
}

// The window's inside: its controls on a widget that scrolls when the window is made smaller
// than they reach. The keys stay the program's: they go on to the window, as they did before.
class ContentScroll : public QScrollArea {
 public:
  explicit ContentScroll(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    // The window's own background shows through, in the form's colour.
    viewport()->setAutoFillBackground(false);
    auto* inside = new QWidget(this);
    inside->setAutoFillBackground(false);
    setWidget(inside);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

// What the window manager's title needs, as far as Qt knows it: the title font (the
// application's own where no platform theme names one, and window managers mostly draw titles
// in bold), the buttons as high as the bar.
int TitleWidth(const Form& form, int frameWidth) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const QFontMetrics metrics(font);
  const int button =
      std::max(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight), metrics.height());
  // The frame and a button's breadth of padding.
  return TitleWidthOf(form, metrics.horizontalAdvance(Q(form.Caption())), button,
                      frameWidth + button);
}

// Before the window system has framed the window both rectangles are normally equal and the
// margins zero.
QMargins FrameOf(const QWidget& w) {
  const QRect outer = w.frameGeometry();
  const QRect inner = w.geometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                  outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

}  // namespace

FormWindows::FormWindows(Application& app, ViewCore& core, WidgetRegistry& registry,
                         FocusSync& focus, WindowActivation& activation, ControlRefresh& controls)
    : app_(app),
      core_(core),
      registry_(registry),
      focus_(focus),
      activation_(activation),
      controls_(controls),
      frameWatch_(*this) {}

// A vector does not promise the order in which it destroys its elements, hence the popping from
// the back.
FormWindows::~FormWindows() {
  while (!windows_.empty()) windows_.pop_back();
}

QWidget* FormWindows::Create(Form& form) {
  auto window = std::make_unique<QWidget>(nullptr, WindowFlags(form));
  window->setObjectName(Q(form.Name()));
  auto* layout = new QVBoxLayout(window.get());
  layout->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new ContentScroll(window.get());
  layout->addWidget(scroll);
  scrolls_[&form] = scroll;
  registry_.Bind(form, window.get(), nullptr);
  window->installEventFilter(&frameWatch_);
  windows_.push_back(std::move(window));
  return windows_.back().get();
}

QWidget* FormWindows::Inside(const Form& form) const { return scrolls_.at(&form)->widget(); }

void FormWindows::ShowFormCaption(Form& form) {
  registry_.WidgetFor(form)->setWindowTitle(Q(form.Caption()));
  // A dialog is as wide as its title.
  if (WidensForTitle(form)) ApplyGeometry(form);
}

void FormWindows::ShowFormContent(Form& form) {
  const ContentExtent content = ContentExtentOf(form);
  scrolls_.at(&form)->widget()->setMinimumSize(content.width, content.height);
}

void FormWindows::ShowFormEnabled(Form& form) { focus_.UpdatePolicies(form); }

void FormWindows::ShowFormHint(Form& form) {
  registry_.WidgetFor(form)->setToolTip(HintText(form));
}

void FormWindows::ShowFormFont(Form& form) {
  SetFontOf(*registry_.WidgetFor(form), QtFont(form.Font()));
}

void FormWindows::ShowFormColor(Form& form) {
  QWidget* w = registry_.WidgetFor(form);
  SetColorInEveryState(*w, QPalette::Window, QtColor(form.Color()));
  w->setAutoFillBackground(true);
}

void FormWindows::ShowBorderStyle(Form& form) {
  QWidget* w = registry_.WidgetFor(form);
  const bool shown = w->isVisible();
  w->setWindowFlags(WindowFlags(form));
  ApplyGeometry(form);
  if (shown) w->show();
}

void FormWindows::FormLookChanged(Form& form) { controls_.KeepChildrenOwnLook(form); }

// The toolkit's place is the outer one, frame included. A window manager's frame may be larger
// than the one the layout was drawn for: the inside then still holds every shown control, with
// the margin the layout keeps at the window's edges, so nothing is cut off.
void FormWindows::ApplyGeometry(Form& form) {
  QWidget* w = registry_.WidgetFor(form);
  const QMargins frame = FrameOf(*w);
  frames_[&form] = frame;
  const ContentExtent inside =
      InsideOf(form, frame.left() + frame.right(), frame.top() + frame.bottom(),
               TitleWidth(form, frame.left() + frame.right()));
  const QSize inner(inside.width, inside.height);
  // Smaller than its controls reach, a window that can be resized scrolls them into view; a
  // fixed one shows what its place holds, as it always has.
  QScrollArea* scroll = scrolls_.at(&form);
  const Qt::ScrollBarPolicy bars =
      ScrollsContent(form) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  scroll->setHorizontalScrollBarPolicy(bars);
  scroll->setVerticalScrollBarPolicy(bars);
  ShowFormContent(form);
  if (form.BorderStyle() == BorderStyle::Sizeable) {
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->resize(inner);
  } else {
    w->setFixedSize(inner);
  }
  // Wholly on the screen, where it has room: the layouts' places are for a wider one than the
  // smallest, and a frame may make a window larger than its place.
  Bounds place{form.Left(), form.Top(), inner.width() + frame.left() + frame.right(),
               inner.height() + frame.top() + frame.bottom()};
  if (const std::optional<Bounds> area = ScreenWorkArea()) place = KeptWithin(place, *area);
  w->move(place.left, place.top);
}

void FormWindows::ShowOrHide(Form& form) {
  QWidget* w = registry_.WidgetFor(form);
  if (form.Visible()) {
    const Qt::WindowModality modality = form.InModal() ? Qt::ApplicationModal : Qt::NonModal;
    // A window hidden for this is shown again below, where its focus is synced too.
    if (w->windowModality() != modality) {
      // Qt takes a new modality only on the next show.
      if (w->isVisible()) w->hide();
      w->setWindowModality(modality);
    }
    focus_.UpdatePolicies(form);
    if (!w->isVisible()) {
      w->show();
      focus_.Sync(form);
    }
    if (app_.ActiveForm() == &form) activation_.Request(form);
  } else {
    if (w->isVisible()) w->hide();
    focus_.UpdatePolicies(form);
  }
}

bool FormWindows::FrameWatch::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
      break;
    default:
      return false;
  }
  if (windows_.core_.Closing()) return false;
  auto* form = dynamic_cast<Form*>(windows_.registry_.ControlFor(watched));
  auto* w = static_cast<QWidget*>(watched);
  if (form == nullptr || !w->isWindow()) return false;
  const auto it = windows_.frames_.find(form);
  if (it != windows_.frames_.end() && it->second != FrameOf(*w)) {
    ViewCore::Refreshing guard(windows_.core_);
    windows_.ApplyGeometry(*form);
  }
  return false;
}

}  // namespace zardi
