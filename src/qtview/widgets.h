#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QTextBrowser>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "toolkit/controls.h"

// The few widgets Qt has no ready match for. They report input through plain callbacks, so the
// view can forward it without a meta-object of its own.

namespace zardi {

// Press and release inside make a click; the second press of a double click makes the double
// click instead, as the classic controls count them. Labels and images take clicks so.
template <class Base>
class Clickable : public Base {
 public:
  using Base::Base;
  std::function<void()> onClick;
  std::function<void()> onDblClick;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  bool pressed_ = false;
};

extern template class Clickable<QLabel>;
extern template class Clickable<QWidget>;

class LabelWidget : public Clickable<QLabel> {
 public:
  explicit LabelWidget(QWidget* parent);
};

// An image paints its canvas's display list and reports the mouse over it.
class ImageWidget : public Clickable<QWidget> {
 public:
  ImageWidget(const Image& image, QWidget* parent);
  std::function<void(int x, int y)> onMouseMove;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  const Image& image_;
};

// The classic up-down: two small arrow buttons stacked in the control's box.
class UpDownWidget : public QWidget {
 public:
  explicit UpDownWidget(QWidget* parent);
  QToolButton* Up() const { return up_; }
  QToolButton* Down() const { return down_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
};

// A disabled group box of the classic library greys its caption but leaves its controls looking
// as they are; they merely stop taking input. Qt would grey the children too, so the box stays
// enabled for Qt and only paints itself disabled.
class GroupBoxWidget : public QGroupBox {
 public:
  explicit GroupBoxWidget(QWidget* parent);
  void SetLookEnabled(bool enabled);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  bool lookEnabled_ = true;
};

// A raised panel with its caption in the middle.
class PanelWidget : public QFrame {
 public:
  explicit PanelWidget(QWidget* parent);
  void SetCaption(const QString& caption);
  void SetLookEnabled(bool enabled);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QString caption_;
  bool lookEnabled_ = true;
};

// The embedded browser. A local file (a path or a file: address) is read anew at every
// navigation, also to the same file, and decoded by the charset its meta tag names; any other
// address is only named, as pages of the site are fetched elsewhere.
class WebViewWidget : public QTextBrowser {
 public:
  explicit WebViewWidget(QWidget* parent);
  void Navigate(const QString& address);
};

// The glyph a standard bit button shows beside its caption; null for a custom one.
QIcon BitButtonGlyph(BitBtnKind kind);

}  // namespace zardi
