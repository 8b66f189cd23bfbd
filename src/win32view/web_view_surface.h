#pragma once

#include "toolkit/controls.h"
#include "win32view/gdi_look.h"

namespace zardi {

// What a web view shows on Windows, where there is no browser to embed: the page the program
// draws itself, painted into the control's client area `area` (screen pixels, `dpi`). The one
// place where the view learns what a page looks like.
void PaintWebView(HDC dc, const RECT& area, const WebView& view, GdiLook& look, int dpi);

}  // namespace zardi
