/*
 * Each paint converts the client area to 96 dpi, lays the page out to that width and renews the
 * scroll bar; scroll and wheel requests move the position and leave drawing to the next paint.
 */
#include "win32view/web_view_surface.h"

#include "toolkit/canvas.h"
#include "win32view/canvas_gdi.h"
#include "win32view/scroll_bar.h"

namespace zardi {

void PageSurface::Paint(HWND w, HDC dc, const RECT& area, const WebView& view, GdiLook& look,
                        int dpi) {
  const DrawnPage* page = view.Page();
  // At 144 dpi, an area 1200 pixels wide gives 1200 * 96 / 144 = 800.
  const int width = MulDiv(area.right - area.left, 96, dpi);
  const int visible = MulDiv(area.bottom - area.top, 96, dpi);
  // Without a page the height is 0, so the bar is updated before the white fill returns early.
  scroll_.Layout(view.Navigations(), page == nullptr ? 0 : page->Height(width), visible);

  ShowScrollAxis(w, SB_VERT, scroll_.Axis(), SIF_DISABLENOSCROLL);

  if (page == nullptr) {
    FillRect(dc, &area, look.BrushFor(clWhite));
    return;
  }
  Canvas canvas;
  canvas.SetSize(width, visible);
  page->Draw(canvas, scroll_.Axis().Position());
  PaintCanvas(dc, area.right - area.left, area.bottom - area.top, canvas.Ops(), clWhite, look, dpi);
}

void PageSurface::Scroll(HWND w, int code) {
  if (ScrollByBar(w, SB_VERT, scroll_.Axis(), code).value_or(false)) {
    InvalidateRect(w, nullptr, FALSE);
  }
}

void PageSurface::Wheel(HWND w, int notches) {
  if (scroll_.Axis().Wheel(notches)) InvalidateRect(w, nullptr, FALSE);
}

}  // namespace zardi
