#pragma once

#include "toolkit/controls.h"
#include "view/page_scroll.h"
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
  // Scrolls by one of the scroll bar's requests (WM_VSCROLL's code) or by wheel notches; the
  // window is asked to repaint when the position moved.
  void Scroll(HWND w, int code);
  void Wheel(HWND w, int notches);

 private:
  PageScroll scroll_;
};

}  // namespace zardi
