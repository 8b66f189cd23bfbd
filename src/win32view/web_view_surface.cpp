/*
 * Shows a tall page through a window of limited height. Paint lays the page out at the client
 * width and stores its height and the visible height; Scroll and Wheel turn a request into a
 * target position, which MoveTo limits with those two stored numbers before it asks for a repaint.
 * Scrolling therefore rests on what the last paint measured. Positions are page pixels at 96 dpi,
 * not screen pixels.
 */
#include "win32view/web_view_surface.h"

#include <algorithm>

#include "toolkit/canvas.h"
#include "win32view/canvas_gdi.h"

namespace zardi {

namespace {

// A line of the wheel or of the scroll bar's arrows: about one line of the page's text.
constexpr int kLine = 19;

}  // namespace

void PageSurface::Paint(HWND w, HDC dc, const RECT& area, const WebView& view, GdiLook& look,
                        int dpi) {
  const DrawnPage* page = view.Page();
  if (view.Navigations() != navigation_) {
    navigation_ = view.Navigations();
    y_ = 0;
  }
  const int width = MulDiv(area.right - area.left, 96, dpi);
  visible_ = MulDiv(area.bottom - area.top, 96, dpi);
  pageHeight_ = page == nullptr ? 0 : page->Height(width);
  // The page may have become shorter or the window taller since the last paint. A page of 1000 in
  // a view of 400 lets the position reach 600; a page shorter than the view gives a negative
  // limit, which becomes 0.
  y_ = std::max(0, std::min(y_, pageHeight_ - visible_));

  SCROLLINFO info{};
  info.cbSize = sizeof info;
  // SIF_DISABLENOSCROLL greys the bar instead of removing it when the page fits, so the client
  // width, and the layout made from it, stays the same.
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  info.nMin = 0;
  info.nMax = std::max(0, pageHeight_ - 1);
  info.nPage = static_cast<UINT>(std::max(0, visible_));
  info.nPos = y_;
  SetScrollInfo(w, SB_VERT, &info, TRUE);

  if (page == nullptr) {
    FillRect(dc, &area, look.BrushFor(clWhite));
    return;
  }
  Canvas canvas;
  canvas.SetSize(width, visible_);
  page->Draw(canvas, y_);
  PaintCanvas(dc, area.right - area.left, area.bottom - area.top, canvas.Ops(), clWhite, look, dpi);
}

bool PageSurface::Scroll(HWND w, int code, int thumb) {
  switch (code) {
    case SB_LINEUP:
      return MoveTo(w, y_ - kLine);
    case SB_LINEDOWN:
      return MoveTo(w, y_ + kLine);
    case SB_PAGEUP:
      return MoveTo(w, y_ - std::max(kLine, visible_ - kLine));
    case SB_PAGEDOWN:
      return MoveTo(w, y_ + std::max(kLine, visible_ - kLine));
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      return MoveTo(w, thumb);
    case SB_TOP:
      return MoveTo(w, 0);
    case SB_BOTTOM:
      return MoveTo(w, pageHeight_);
    default:
      return false;
  }
}

bool PageSurface::Wheel(HWND w, int notches) {
  // Three lines a notch, as the system's own lists scroll by default.
  return MoveTo(w, y_ - notches * 3 * kLine);
}

bool PageSurface::MoveTo(HWND w, int y) {
  const int to = std::max(0, std::min(y, pageHeight_ - visible_));
  if (to == y_) return false;
  y_ = to;
  InvalidateRect(w, nullptr, FALSE);
  return true;
}

}  // namespace zardi
