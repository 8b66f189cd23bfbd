#pragma once

#include <optional>

#include "view/scroll_axis.h"
#include "win32view/win32_api.h"

namespace zardi {

// A window's own scroll bar (SB_HORZ or SB_VERT) showing a scroll axis: its range, page and
// position. `mask` adds to what is set (SIF_DISABLENOSCROLL for a bar that stays).
void ShowScrollAxis(HWND w, int bar, const ScrollAxis& axis, UINT mask = 0);
// A bar's request (WM_HSCROLL's or WM_VSCROLL's code) applied to its axis, the thumb where the
// bar has it; the bar is moved with it. Whether the axis moved, or nothing when the code is no
// request (SB_ENDSCROLL) or the window has no such bar.
std::optional<bool> ScrollByBar(HWND w, int bar, ScrollAxis& axis, int code);
// The bar moved to where its axis is scrolled to, after the wheel.
void ShowScrollPosition(HWND w, int bar, const ScrollAxis& axis);

}  // namespace zardi
