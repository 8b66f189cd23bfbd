/*
 * Replays a list of canvas operations with GDI. The operations go in list order into an off-screen
 * bitmap, later ones over earlier ones, and the finished picture reaches the target in one copy.
 * Fonts and the background brush are borrowed from GdiLook, which keeps them cached, while the
 * bitmap and its device context live only for one call.
 */
#include "win32view/canvas_gdi.h"

#include <algorithm>

#include "win32view/win32_text.h"

namespace zardi {

void PaintCanvas(HDC target, int width, int height, const std::vector<CanvasOp>& ops,
                 Color background, GdiLook& look, int dpi) {
  if (width <= 0 || height <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down, as the canvas counts
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(target);
  HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // Without a bitmap the target keeps what it showed before.
  if (dib == nullptr) {
    DeleteDC(dc);
    return;
  }
  HGDIOBJ oldBitmap = SelectObject(dc, dib);
  const RECT all{0, 0, width, height};
  FillRect(dc, &all, look.BrushFor(background));

  // Width and height are already screen pixels; only the coordinates inside the operations are
  // scaled, so at 144 dpi a 10 becomes 15.
  auto scale = [dpi](int v) { return MulDiv(v, dpi, 96); };
  HGDIOBJ oldFont = SelectObject(dc, look.FontFor(Font{}, dpi));
  // The stock DC pen and brush take their colours from the device context, so shapes need no GDI
  // objects of their own.
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(DC_PEN));
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(DC_BRUSH));
  SetBkMode(dc, OPAQUE);
  for (const CanvasOp& op : ops) {
    switch (op.kind) {
      case CanvasOp::Kind::Rectangle:
      case CanvasOp::Kind::Ellipse: {
        // The right and bottom edges lie just outside, as the classic canvas has them.
        const int left = scale(std::min(op.x1, op.x2));
        const int top = scale(std::min(op.y1, op.y2));
        const int right = scale(std::max(op.x1, op.x2));
        const int bottom = scale(std::max(op.y1, op.y2));
        // The corners may come in either order, but a box with no width or height after scaling
        // draws nothing.
        if (right <= left || bottom <= top) break;
        SetDCPenColor(dc, ColorRef(op.pen));
        SetDCBrushColor(dc, ColorRef(op.brush));
        if (op.kind == CanvasOp::Kind::Rectangle) {
          Rectangle(dc, left, top, right, bottom);
        } else {
          Ellipse(dc, left, top, right, bottom);
        }
        break;
      }
      case CanvasOp::Kind::Text: {
        const std::wstring text = Wide(op.text);
        SelectObject(dc, look.FontFor(op.font, dpi));
        SetTextColor(dc, ColorRef(op.font.color));
        // In OPAQUE mode the brush colour fills the box behind the characters, covering whatever
        // was drawn there.
        SetBkColor(dc, ColorRef(op.brush));
        TextOutW(dc, scale(op.x1), scale(op.y1), text.c_str(), static_cast<int>(text.size()));
        break;
      }
    }
  }
  BitBlt(target, 0, 0, width, height, dc, 0, 0, SRCCOPY);
  // The old objects go back first, because GDI does not delete a bitmap that is still selected
  // into a device context. The fonts stay alive in the cache of look.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(dib);
  DeleteDC(dc);
}

}  // namespace zardi
