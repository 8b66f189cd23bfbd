#include "win32view/gdi_look.h"

#include "view/window_rules.h"
#include "win32view/win32_text.h"

namespace zardi {

namespace {

int CALLBACK NoteFamily(const LOGFONTW* found, const TEXTMETRICW*, DWORD type, LPARAM result) {
  // A bitmap face draws only the sizes and code page it was made for: a Cyrillic letter it lacks
  // comes out as another one.
  if ((type & TRUETYPE_FONTTYPE) == 0 || found->lfCharSet != RUSSIAN_CHARSET) return 1;
  *reinterpret_cast<bool*>(result) = true;
  return 0;
}

// Whether the system has the family itself, as an outline face with Cyrillic letters; a name the
// system only substitutes (Wine answers for Tahoma with whatever it links it to) does not count.
bool HasCyrillicFamily(const std::wstring& face) {
  // An empty name would match every family, and a name needs room for its terminator: 31
  // characters fit, 32 do not.
  if (face.empty() || face.size() >= LF_FACESIZE) return false;
  LOGFONTW query{};
  query.lfCharSet = RUSSIAN_CHARSET;
  face.copy(query.lfFaceName, face.size());
  bool found = false;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesExW(dc, &query, NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  return found;
}

// The dialog faces of Windows, newest last, then the free ones of about their widths. Liberation
// Sans is not among them although it has Arial's widths: Wine's text shaping reads past its
// tables on a short Cyrillic text in it ("з", "1з") and the program ends inside gdi32.
constexpr const wchar_t* kDialogFaces[] = {
    L"Microsoft Sans Serif",  L"Tahoma",      L"Segoe UI", L"Arial",
    L"DejaVu Sans Condensed", L"DejaVu Sans",
};

std::wstring DialogFace() {
  for (const wchar_t* face : kDialogFaces) {
    if (HasCyrillicFamily(face)) return face;
  }
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) &&
      metrics.lfMessageFont.lfFaceName[0] != L'\0') {
    return metrics.lfMessageFont.lfFaceName;
  }
  return L"Tahoma";
}

}  // namespace

// COLORREF keeps red in the lowest byte, so the colour 0x112233 becomes 0x00332211.
COLORREF ColorRef(Color color) {
  const std::uint32_t rgb = color.Rgb();
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

int TextWidth(HDC dc, HFONT font, std::wstring_view text) {
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  return static_cast<int>(size.cx);
}

GdiLook::~GdiLook() {
  for (auto& [key, font] : fonts_) DeleteObject(font);
  for (auto& [key, brush] : brushes_) DeleteObject(brush);
}

std::wstring GdiLook::FaceFor(const std::string& requested) {
  const auto it = faces_.find(requested);
  if (it != faces_.end()) return it->second;
  const std::wstring wanted = Wide(requested);
  // Where the system has only the free families (Wine, say), the classic one's metric twin.
  const char* twin = MetricTwinOf(requested);
  std::wstring face = HasCyrillicFamily(wanted)                          ? wanted
                      : twin != nullptr && HasCyrillicFamily(Wide(twin)) ? Wide(twin)
                                                                         : DialogFace();
  faces_.emplace(requested, face);
  return face;
}

HFONT GdiLook::FontFor(const Font& font, int dpi) {
  const auto key =
      std::make_tuple(font.name, font.height, font.bold, font.italic, font.underline, dpi);
  const auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  LOGFONTW lf{};
  const int height = font.height != 0 ? font.height : -11;
  lf.lfHeight = MulDiv(height, dpi, 96);
  lf.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = font.italic ? TRUE : FALSE;
  lf.lfUnderline = font.underline ? TRUE : FALSE;
  lf.lfCharSet = RUSSIAN_CHARSET;
  lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lf.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
  const std::wstring face = FaceFor(font.name);
  face.copy(lf.lfFaceName, std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
  HFONT made = CreateFontIndirectW(&lf);
  fonts_.emplace(key, made);
  return made;
}

HBRUSH GdiLook::BrushFor(Color color) {
  const COLORREF ref = ColorRef(color);
  const auto it = brushes_.find(ref);
  if (it != brushes_.end()) return it->second;
  HBRUSH made = CreateSolidBrush(ref);
  brushes_.emplace(ref, made);
  return made;
}

}  // namespace zardi
