#include "qtview/canvas_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "qtview/look.h"

namespace zardi {

namespace {

// The box a rectangle or an ellipse covers; corners may come in either order.
QRect Box(const CanvasOp& op) {
  const int left = std::min(op.x1, op.x2);
  const int top = std::min(op.y1, op.y2);
  return QRect(left, top, std::max(op.x1, op.x2) - left, std::max(op.y1, op.y2) - top);
}

}  // namespace

void PaintCanvas(QPainter& painter, const std::vector<CanvasOp>& ops) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const CanvasOp& op : ops) {
    switch (op.kind) {
      case CanvasOp::Kind::Rectangle:
      case CanvasOp::Kind::Ellipse: {
        const QRect box = Box(op);
        if (box.width() <= 0 || box.height() <= 0) break;
        painter.setPen(QPen(QtColor(op.pen), 0));
        painter.setBrush(QtColor(op.brush));
        // Qt's outline runs one pixel past the box's width; the classic box stops before it.
        const QRect outline = box.adjusted(0, 0, -1, -1);
        if (op.kind == CanvasOp::Kind::Rectangle) {
          painter.drawRect(outline);
        } else {
          painter.drawEllipse(outline);
        }
        break;
      }
      case CanvasOp::Kind::Text: {
        const QFont font = QtFont(op.font);
        const QFontMetrics metrics(font);
        painter.setFont(font);
        const QString text = QString::fromStdString(op.text);
        const QRect cell(op.x1, op.y1, metrics.horizontalAdvance(text), metrics.height());
        painter.fillRect(cell, QtColor(op.brush));
        painter.setPen(QtColor(op.font.color));
        painter.drawText(QPoint(op.x1, op.y1 + metrics.ascent()), text);
        break;
      }
    }
  }
  painter.restore();
}

}  // namespace zardi
