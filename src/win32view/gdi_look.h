#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "toolkit/color.h"
#include "toolkit/font.h"
#include "win32view/win32_api.h"

namespace zardi {

COLORREF ColorRef(Color color);

// How wide TEXT is drawn on one line in FONT on DC; the DC keeps the font it had.
int TextWidth(HDC dc, HFONT font, std::wstring_view text);

// The fonts and brushes the windows are drawn with, made once each and kept until the view goes.
// Places are laid out at 96 dpi; `dpi` is the screen's.
class GdiLook {
 public:
  GdiLook() = default;
  GdiLook(const GdiLook&) = delete;
  GdiLook& operator=(const GdiLook&) = delete;
  ~GdiLook();

  // The layout's family where the system has it as an outline face with Cyrillic letters, else its
  // free twin of the same advance widths (Liberation Serif for Times New Roman), else the first
  // such dialog face of a known order (Microsoft Sans Serif, Tahoma, Segoe UI, ...);
  // heights in the classic convention (negative: the character height without the internal leading,
  // positive: the cell), both at 96 dpi and scaled to `dpi`.
  HFONT FontFor(const Font& font, int dpi);
  HBRUSH BrushFor(Color color);
  // The family a font of the layout is shown in.
  std::wstring FaceFor(const std::string& requested);

 private:
  std::map<std::tuple<std::string, int, bool, bool, bool, int>, HFONT> fonts_;
  std::map<COLORREF, HBRUSH> brushes_;
  std::map<std::string, std::wstring> faces_;
};

}  // namespace zardi
