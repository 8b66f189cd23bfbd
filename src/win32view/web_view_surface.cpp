#include "win32view/web_view_surface.h"

namespace zardi {

void PaintWebView(HDC dc, const RECT& area, const WebView&, GdiLook& look, int) {
  // The report's own drawing of its rows comes here; until then the page is blank, as a browser
  // shows a page that has not loaded.
  FillRect(dc, &area, look.BrushFor(clWhite));
}

}  // namespace zardi
