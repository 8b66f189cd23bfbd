#pragma once

#include "toolkit/controls.h"
#include "win32view/gdi_look.h"

namespace zardi {

// What a web view shows on Windows, where there is no browser to embed: the page the program
// draws itself (WebView::Page), or white while it has none, as a browser shows a page that has
// not loaded. The page is laid out at 96 dpi to the width of the client area and scrolled
// vertically; the view's window has the scroll bar and keeps the position.
class PageSurface {
 public:
  // Paints the part of the page from the scroll position down into `area` (the client area,
  // screen pixels at `dpi`), and sets the window's scroll bar to the page's height.
  void Paint(HWND w, HDC dc, const RECT& area, const WebView& view, GdiLook& look, int dpi);
  // Scrolls by one of the scroll bar's requests (WM_VSCROLL's code and thumb position) or by
  // wheel notches; true when the position moved, and the window has been asked to repaint.
  bool Scroll(HWND w, int code, int thumb);
  bool Wheel(HWND w, int notches);

 private:
  bool MoveTo(HWND w, int y);
  // The scroll position, in page pixels, and the navigation it belongs to: a new one (the
  // report written again) starts at the top.
  int y_ = 0;
  int navigation_ = -1;
  // The page's height and the visible height at the last paint, in page pixels.
  int pageHeight_ = 0;
  int visible_ = 0;
};

}  // namespace zardi
