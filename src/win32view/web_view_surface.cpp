#include "win32view/web_view_surface.h"

#include <algorithm>

#include "toolkit/canvas.h"
#include "win32view/canvas_gdi.h"

namespace zardi {

void PageSurface::Paint(HWND w, HDC dc, const RECT& area, const WebView& view, GdiLook& look,
                        int dpi) {
  const DrawnPage* page = view.Page();
  const int width = MulDiv(area.right - area.left, 96, dpi);
  const int visible = MulDiv(area.bottom - area.top, 96, dpi);
  scroll_.Layout(view.Navigations(), page == nullptr ? 0 : page->Height(width), visible);

  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  info.nMin = 0;
  info.nMax = std::max(0, scroll_.PageHeight() - 1);
  info.nPage = static_cast<UINT>(std::max(0, visible));
  info.nPos = scroll_.Y();
  SetScrollInfo(w, SB_VERT, &info, TRUE);

  if (page == nullptr) {
    FillRect(dc, &area, look.BrushFor(clWhite));
    return;
  }
  Canvas canvas;
  canvas.SetSize(width, visible);
  page->Draw(canvas, scroll_.Y());
  PaintCanvas(dc, area.right - area.left, area.bottom - area.top, canvas.Ops(), clWhite, look, dpi);
}

void PageSurface::Scroll(HWND w, int code, int thumb) {
  using Request = PageScroll::Request;
  // By the scroll bar's codes, SB_LINEUP to SB_BOTTOM.
  static const Request kRequests[] = {Request::LineUp,   Request::LineDown, Request::PageUp,
                                      Request::PageDown, Request::Thumb,    Request::Thumb,
                                      Request::Top,      Request::Bottom};
  if (code >= SB_LINEUP && code <= SB_BOTTOM && scroll_.Scroll(kRequests[code], thumb)) {
    InvalidateRect(w, nullptr, FALSE);
  }
}

void PageSurface::Wheel(HWND w, int notches) {
  if (scroll_.Wheel(notches)) InvalidateRect(w, nullptr, FALSE);
}

}  // namespace zardi
