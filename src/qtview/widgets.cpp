/*
 * Widgets that draw and behave as the toolkit's controls need where stock Qt ones differ. Mouse
 * input leaves through callbacks such as onClick, which may be empty, while looks and captions
 * come in through setters that repaint on a change. Images are painted from their control's canvas
 * operations, web views show local pages, and button glyphs are drawn in code.
 */
#include "qtview/widgets.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStringDecoder>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QUrl>

#include "qtview/canvas_painter.h"
#include "qtview/look.h"
#include "text/cp1251.h"

namespace zardi {

namespace {

bool IsLeft(const QMouseEvent* e) { return e->button() == Qt::LeftButton; }

bool Inside(const QWidget* w, const QMouseEvent* e) {
  // Qt keeps sending the mouse to the pressed widget, so a release can arrive with a position
  // outside it.
  return w->rect().contains(e->position().toPoint());
}

}  // namespace

// --- Clickable

template <class Base>
void Clickable<Base>::mousePressEvent(QMouseEvent* e) {
  if (IsLeft(e)) pressed_ = true;
  e->accept();
}

template <class Base>
void Clickable<Base>::mouseReleaseEvent(QMouseEvent* e) {
  if (IsLeft(e)) {
    // A click needs press and release on this widget; dragging off before the release cancels it.
    if (pressed_ && Inside(this, e) && onClick) onClick();
    pressed_ = false;
  }
  e->accept();
}

template <class Base>
void Clickable<Base>::mouseDoubleClickEvent(QMouseEvent* e) {
  if (IsLeft(e)) {
    // Qt sends press, release, double click, release: clearing the flag keeps the last release
    // from counting as a second click.
    pressed_ = false;
    if (onDblClick) onDblClick();
  }
  e->accept();
}

// The template's methods are defined in this source file, so a further base class needs its own
// instantiation here.
template class Clickable<QLabel>;
template class Clickable<QWidget>;

// --- LabelWidget

LabelWidget::LabelWidget(QWidget* parent) : Clickable<QLabel>(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMargin(0);
  setIndent(0);
  setWordWrap(false);
}

// --- ImageWidget

ImageWidget::ImageWidget(const Image& image, QWidget* parent)
    : Clickable<QWidget>(parent), image_(image) {
  // Without tracking, Qt reports moves only while a button is held.
  setMouseTracking(true);
  // The canvas operations may leave pixels uncovered, so Qt must still paint what lies behind.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ImageWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintCanvas(painter, image_.Canvas().Ops());
}

void ImageWidget::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  if (onMouseMove) onMouseMove(p.x(), p.y());
  e->accept();
}

// --- UpDownWidget

UpDownWidget::UpDownWidget(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  for (QToolButton* b : {up_, down_}) {
    // Clicking an arrow leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    // Holding an arrow down emits clicked repeatedly, one step for each.
    b->setAutoRepeat(true);
    b->setAutoRaise(false);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
  }
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
}

void UpDownWidget::resizeEvent(QResizeEvent*) {
  // The lower arrow takes the odd pixel: a height of 21 gives 10 above and 11 below.
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

// --- GroupBoxWidget

GroupBoxWidget::GroupBoxWidget(QWidget* parent) : QGroupBox(parent) {}

// Changes the drawing alone; disabling the widget itself would make Qt disable its children as
// well.
void GroupBoxWidget::SetLookEnabled(bool enabled) {
  if (enabled == lookEnabled_) return;
  lookEnabled_ = enabled;
  update();
}

void GroupBoxWidget::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  // The greyed look is set in the style option for this one paint, leaving the widget's own state
  // and palette untouched.
  if (!lookEnabled_) {
    option.state &= ~QStyle::State_Enabled;
    option.palette.setCurrentColorGroup(QPalette::Disabled);
    option.textColor = option.palette.color(QPalette::Disabled, QPalette::WindowText);
  }
  painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

// --- PanelWidget

PanelWidget::PanelWidget(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setLineWidth(1);
}

void PanelWidget::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
}

void PanelWidget::SetLookEnabled(bool enabled) {
  if (enabled == lookEnabled_) return;
  lookEnabled_ = enabled;
  update();
}

void PanelWidget::paintEvent(QPaintEvent* e) {
  // The frame is drawn first, so the caption lies on top of it.
  QFrame::paintEvent(e);
  if (caption_.isEmpty()) return;
  QPainter painter(this);
  painter.setPen(
      palette().color(lookEnabled_ ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

// --- WebViewWidget

namespace {

// The path of a local file, or nothing for an address of the web.
QString LocalFileOf(const QString& address) {
  const QUrl url(address);
  if (url.isLocalFile()) return url.toLocalFile();
  // A plain path; a drive letter reads as a one-letter scheme.
  if (url.scheme().size() <= 1) return address;
  // A longer scheme, such as the five letters of https, means there is no file to open.
  return {};
}

QString DecodedHtml(const QByteArray& bytes) {
  // Goes by a byte order mark or the charset the page names; the decoder is invalid when Qt lacks
  // that encoding.
  QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
  if (decoder.isValid()) return decoder.decode(bytes);
  // A Qt without the named code page: the program's own pages are all Windows-1251.
  return QString::fromStdString(Cp1251ToUtf8(bytes.toStdString()));
}

}  // namespace

WebViewWidget::WebViewWidget(QWidget* parent) : QTextBrowser(parent) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setLineWidth(2);
  // A clicked link does not make the browser load its target by itself.
  setOpenLinks(false);
  QPalette p = palette();
  p.setColor(QPalette::Base, QtColor(clWhite));
  setPalette(p);
}

void WebViewWidget::Navigate(const QString& address) {
  const QString file = LocalFileOf(address);
  QFile page(file);
  // A web address, or a file that cannot be opened, is shown as its address in plain text; nothing
  // is fetched.
  if (!file.isEmpty() && page.open(QIODevice::ReadOnly)) {
    setHtml(DecodedHtml(page.readAll()));
  } else {
    setPlainText(address);
  }
}

// --- glyphs

QIcon BitButtonGlyph(BitBtnKind kind) {
  // A custom button gets a null icon, so nothing is drawn for it here.
  if (kind == BitBtnKind::Custom) return {};
  QPixmap pixmap(16, 16);
  // A new pixmap's contents are undefined until filled.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing, true);
  if (kind == BitBtnKind::Ok) {
    p.setPen(QPen(QColor(0x00, 0x80, 0x00), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF check[] = {{2.5, 8.5}, {6.0, 12.5}, {13.5, 3.5}};
    p.drawPolyline(check, 3);
  } else {
    // Kinds other than Ok and Custom share the red cross.
    p.setPen(QPen(QColor(0xC0, 0x00, 0x00), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
  }
  // Painting must end before the pixmap is handed to the icon.
  p.end();
  return QIcon(pixmap);
}

}  // namespace zardi
