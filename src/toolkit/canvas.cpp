#include "toolkit/canvas.h"

#include <algorithm>

namespace zardi {

void Canvas::SetSize(int width, int height) {
  // A drawing asked for is made on the surface it was asked for.
  Finish();
  width_ = width;
  height_ = height;
}

void Canvas::DrawLater(std::function<void(Canvas&)> draw) {
  // The drawing waiting now would be covered by this one before anyone saw it.
  pending_ = std::move(draw);
  if (changed_) changed_();
}

void Canvas::MakePending() {
  std::function<void(Canvas&)> draw = std::move(pending_);
  pending_ = nullptr;
  making_ = true;
  draw(*this);
  making_ = false;
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  Finish();
  const bool coversAll = std::min(x1, x2) <= 0 && std::min(y1, y2) <= 0 &&
                         std::max(x1, x2) >= width_ && std::max(y1, y2) >= height_;
  if (coversAll) ops_.clear();
  Append({CanvasOp::Kind::Rectangle, x1, y1, x2, y2, {}, pen_, brush_, {}});
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  Finish();
  Append({CanvasOp::Kind::Ellipse, x1, y1, x2, y2, {}, pen_, brush_, {}});
}

void Canvas::TextOut(int x, int y, const std::string& text) {
  Finish();
  Append({CanvasOp::Kind::Text, x, y, x, y, text, pen_, brush_, font_});
}

void Canvas::Append(CanvasOp op) {
  ops_.push_back(std::move(op));
  // A drawing made late was reported when it was asked for.
  if (changed_ && !making_) changed_();
}

std::string QuotedText(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

std::string DescribeOp(const CanvasOp& op) {
  auto box = [&op](const char* verb) {
    return std::string(verb) + " " + std::to_string(op.x1) + " " + std::to_string(op.y1) + " " +
           std::to_string(op.x2) + " " + std::to_string(op.y2) + " pen=" + ColorName(op.pen) +
           " brush=" + ColorName(op.brush);
  };
  switch (op.kind) {
    case CanvasOp::Kind::Rectangle:
      return box("rect");
    case CanvasOp::Kind::Ellipse:
      return box("ellipse");
    case CanvasOp::Kind::Text: {
      std::string line = "text " + std::to_string(op.x1) + " " + std::to_string(op.y1) + " " +
                         QuotedText(op.text) + " brush=" + ColorName(op.brush);
      // The charts write in the default font, and their lines stay as scenarios know them.
      if (op.font != Font{}) {
        line += " font=" + QuotedText(op.font.name) + " " + std::to_string(op.font.height) + " " +
                ColorName(op.font.color);
        if (op.font.bold) line += " bold";
        if (op.font.italic) line += " italic";
        if (op.font.underline) line += " underline";
      }
      return line;
    }
  }
  return {};
}

}  // namespace zardi
