/*
 * Keeps a window's native scroll bar in step with its ScrollAxis, which holds the position. A
 * bar's request goes to the axis first, and the bar is set again only if the axis moved.
 */
#include "win32view/scroll_bar.h"

#include <algorithm>

namespace zardi {

void ShowScrollAxis(HWND w, int bar, const ScrollAxis& axis, UINT mask) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | mask;
  info.nMin = 0;
  // The range's end is inclusive: content of 500 gives 0 to 499, and empty content 0 to 0.
  info.nMax = std::max(0, axis.Content() - 1);
  info.nPage = static_cast<UINT>(std::max(0, axis.Visible()));
  info.nPos = axis.Position();
  SetScrollInfo(w, bar, &info, TRUE);
}

std::optional<bool> ScrollByBar(HWND w, int bar, ScrollAxis& axis, int code) {
  using Request = ScrollAxis::Request;
  // By the bar's codes, SB_LINEUP (SB_LINELEFT) to SB_BOTTOM (SB_RIGHT).
  static const Request kRequests[] = {Request::LineUp,   Request::LineDown, Request::PageUp,
                                      Request::PageDown, Request::Thumb,    Request::Thumb,
                                      Request::Top,      Request::Bottom};
  // The code indexes kRequests directly, so this also keeps it in bounds: SB_ENDSCROLL is 8, one
  // past SB_BOTTOM.
  if (code < SB_LINEUP || code > SB_BOTTOM) return std::nullopt;
  // The thumb's place as the bar has it in full: the message's own is 16 bits.
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_TRACKPOS;
  if (!GetScrollInfo(w, bar, &info)) return std::nullopt;
  if (!axis.Scroll(kRequests[code], info.nTrackPos)) return false;
  ShowScrollPosition(w, bar, axis);
  return true;
}

void ShowScrollPosition(HWND w, int bar, const ScrollAxis& axis) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  // Range and page are left as ShowScrollAxis last set them.
  info.fMask = SIF_POS;
  info.nPos = axis.Position();
  SetScrollInfo(w, bar, &info, TRUE);
}

}  // namespace zardi
