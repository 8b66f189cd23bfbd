#pragma once

#include <vector>

#include "toolkit/canvas.h"
#include "win32view/gdi_look.h"

namespace zardi {

// Paints an image's display list into a device-independent bitmap of the image's size on the
// screen (places scaled from 96 dpi to `dpi`) over `background`, then copies it to `target`, so
// that a chart redrawn on every key never flickers.
void PaintCanvas(HDC target, int width, int height, const std::vector<CanvasOp>& ops,
                 Color background, GdiLook& look, int dpi);

}  // namespace zardi
