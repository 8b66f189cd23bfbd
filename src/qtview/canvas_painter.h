#pragma once

#include <vector>

#include "toolkit/canvas.h"

class QPainter;

namespace zardi {

// Paints a display list the way the classic canvas draws it: unsmoothed, one-pixel pens,
// rectangles and ellipse boxes with (x2, y2) just outside, text in its font on a box of the brush
// colour.
void PaintCanvas(QPainter& painter, const std::vector<CanvasOp>& ops);

}  // namespace zardi
