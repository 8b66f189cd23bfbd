#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/font.h"

namespace zardi {

// One drawing call as the program made it. Coordinates are exactly those passed in; a renderer
// paints the list in order, tests read it.
struct CanvasOp {
  enum class Kind { Rectangle, Ellipse, Text };
  Kind kind = Kind::Rectangle;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Text uses x1, y1 as its top-left corner
  std::string text;
  Color pen = clBlack;
  Color brush = clWhite;
  Font font;  // Text only: family, height, colour, bold, underline

  bool operator==(const CanvasOp& o) const {
    return kind == o.kind && x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 &&
           text == o.text && pen == o.pen && brush == o.brush && font == o.font;
  }
};

// The drawing surface of an image: a display list rather than pixels. A rectangle that covers
// the whole surface hides everything drawn before it, so it starts the list anew; a chart
// redrawn on every edit therefore never grows the list.
class Canvas {
 public:
  // The owning image keeps the size in step with its own and learns of every drawing.
  void SetSize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }

  Color PenColor() const {
    Finish();
    return pen_;
  }
  Color BrushColor() const {
    Finish();
    return brush_;
  }
  void SetPenColor(Color c) {
    Finish();
    pen_ = c;
  }
  void SetBrushColor(Color c) {
    Finish();
    brush_ = c;
  }
  // What text is written in; the default font until set.
  void SetFont(const zardi::Font& font) {
    Finish();
    font_ = font;
  }

  // Outline in the pen colour, filled with the brush colour; (x2, y2) is just outside.
  void Rectangle(int x1, int y1, int x2, int y2);
  // Ellipse inscribed in the box, outline in the pen colour, filled with the brush colour.
  void Ellipse(int x1, int y1, int x2, int y2);
  // Text in the canvas's font with its top-left corner at (x, y) on the brush colour.
  void TextOut(int x, int y, const std::string& text);

  // A drawing of the whole surface, made as late as the next look at the surface (its list,
  // its pen or brush) or the next drawing on it, and reported once, now: to everyone it is as
  // if `draw` ran at once. `draw` must set the pen and the brush and then cover the whole
  // surface before anything else, and must hold what it needs (it runs later); a drawing still
  // waiting when the next comes is then hidden by it, and is never made. A chart redrawn at
  // every edit of a batch of edits so costs one drawing, not one per edit.
  void DrawLater(std::function<void(Canvas&)> draw);

  const std::vector<CanvasOp>& Ops() const {
    Finish();
    return ops_;
  }

 private:
  void Append(CanvasOp op);
  // Makes the drawing DrawLater keeps, if any; reported already, so not again.
  void Finish() const {
    if (pending_) const_cast<Canvas*>(this)->MakePending();
  }
  void MakePending();

  int width_ = 0;
  int height_ = 0;
  std::function<void()> changed_;
  Color pen_ = clBlack;
  Color brush_ = clWhite;
  zardi::Font font_;
  std::vector<CanvasOp> ops_;
  std::function<void(Canvas&)> pending_;
  bool making_ = false;
};

// One line per operation, the form scenarios print:
//   rect X1 Y1 X2 Y2 pen=C brush=C | ellipse X1 Y1 X2 Y2 pen=C brush=C | text X Y "TEXT" brush=C
// with colours as ColorName gives them and `"` and `\` escaped inside the text. A text in another
// font than the default one goes on with ` font="NAME" HEIGHT COLOUR`, and ` bold`, ` underline`
// where it is.
std::string DescribeOp(const CanvasOp& op);

// A text in double quotes with `"` and `\` escaped, as scenario lines write it.
std::string QuotedText(const std::string& text);

}  // namespace zardi
