// The windows the user can resize scroll their controls into view when made smaller than the
// controls reach; the bars go when they are grown back. Which bars show is the toolkit's rule.
#include <algorithm>

#include "toolkit/look_rules.h"
#include "win32view/view_impl.h"

namespace zardi {

namespace {

// A click on an arrow moves by about a line of the layouts' font.
constexpr int kLine = 16;

}  // namespace

POINT Win32View::Impl::FormScrolledBy(const Form& form) const {
  const auto it = scrolled.find(&form);
  return it != scrolled.end() ? it->second : POINT{0, 0};
}

POINT Win32View::Impl::ScrolledBy(const Control& c) const {
  return c.Parent() == &c.OwnerForm() ? FormScrolledBy(c.OwnerForm()) : POINT{0, 0};
}

void Win32View::Impl::ShowFormContent(Form& form) {
  // Showing or hiding a bar resizes the inside, and the system says so at once: the outer call
  // has reckoned with both bars already.
  if (settingBars || !Has(form)) return;
  HWND w = Window(form);
  const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
  const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
  const ContentExtent reach = ContentExtentOf(form);
  const ContentExtent content{S(reach.width), S(reach.height)};
  RECT r{};
  GetClientRect(w, &r);
  const auto style = static_cast<DWORD>(GetWindowLongW(w, GWL_STYLE));
  // The inside as it would be without the bars shown now.
  const int insideWidth = r.right + ((style & WS_VSCROLL) != 0 ? barWidth : 0);
  const int insideHeight = r.bottom + ((style & WS_HSCROLL) != 0 ? barHeight : 0);
  const ScrollBars bars =
      ScrollsContent(form) ? ScrollBarsFor(content, insideWidth, insideHeight, barWidth, barHeight)
                           : ScrollBars{false, false, insideWidth, insideHeight};
  const POINT was = FormScrolledBy(form);
  const POINT at{bars.horizontal ? ClampScroll(was.x, content.width, bars.width) : 0,
                 bars.vertical ? ClampScroll(was.y, content.height, bars.height) : 0};
  settingBars = true;
  const auto set = [w](int bar, bool shown, int size, int page, int position) {
    ShowScrollBar(w, bar, shown);
    if (!shown) return;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = size - 1;
    info.nPage = static_cast<UINT>(page);
    info.nPos = position;
    SetScrollInfo(w, bar, &info, TRUE);
  };
  set(SB_HORZ, bars.horizontal, content.width, bars.width, at.x);
  set(SB_VERT, bars.vertical, content.height, bars.height, at.y);
  settingBars = false;
  if (at.x != was.x || at.y != was.y) ScrollFormTo(form, at);
}

void Win32View::Impl::ScrollFormTo(Form& form, POINT at) {
  scrolled[&form] = at;
  for (Control* c : form.Controls()) {
    if (c->Parent() == &form && Has(*c)) controls->ShowBounds(*c);
  }
  Redraw(Window(form));
}

bool Win32View::Impl::ScrollForm(Form& form, int bar, int code) {
  HWND w = Window(form);
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  if (!GetScrollInfo(w, bar, &info)) return false;
  int position = info.nPos;
  switch (code) {
    case SB_LINEUP:
      position -= S(kLine);
      break;
    case SB_LINEDOWN:
      position += S(kLine);
      break;
    case SB_PAGEUP:
      position -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      position += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
    case SB_TOP:
      position = 0;
      break;
    case SB_BOTTOM:
      position = info.nMax;
      break;
    default:
      return false;
  }
  position = ClampScroll(position, info.nMax + 1, static_cast<int>(info.nPage));
  if (position == info.nPos) return true;
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(w, bar, &info, TRUE);
  POINT at = FormScrolledBy(form);
  (bar == SB_HORZ ? at.x : at.y) = position;
  ScrollFormTo(form, at);
  return true;
}

bool Win32View::Impl::WheelForm(Form& form, int notches) {
  const auto style = static_cast<DWORD>(GetWindowLongW(Window(form), GWL_STYLE));
  if ((style & WS_VSCROLL) == 0 || notches == 0) return false;
  const int code = notches > 0 ? SB_LINEUP : SB_LINEDOWN;
  for (int i = 0; i < 3 * std::abs(notches); ++i) ScrollForm(form, SB_VERT, code);
  return true;
}

}  // namespace zardi
