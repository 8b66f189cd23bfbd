// The windows the user can resize scroll their controls into view when made smaller than the
// controls reach; the bars go when they are grown back. Which bars show is the toolkit's rule.
#include "toolkit/look_rules.h"
#include "win32view/scroll_bar.h"
#include "win32view/view_impl.h"

namespace zardi {

namespace {

// A click on an arrow moves by about a line of the layouts' font.
constexpr int kLine = 16;

}  // namespace

POINT Win32View::Impl::FormScrolledBy(const Form& form) const {
  const auto it = scrolled.find(&form);
  if (it == scrolled.end()) return POINT{0, 0};
  return POINT{it->second.across.Position(), it->second.down.Position()};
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
  FormScroll& scroll = scrolled[&form];
  // Without its bar the content does not scroll that way.
  scroll.across.Layout(bars.horizontal ? content.width : 0, bars.width, S(kLine));
  scroll.down.Layout(bars.vertical ? content.height : 0, bars.height, S(kLine));
  settingBars = true;
  const auto show = [w](int bar, bool shown, const ScrollAxis& axis) {
    ShowScrollBar(w, bar, shown);
    if (shown) ShowScrollAxis(w, bar, axis);
  };
  show(SB_HORZ, bars.horizontal, scroll.across);
  show(SB_VERT, bars.vertical, scroll.down);
  settingBars = false;
  const POINT at = FormScrolledBy(form);
  if (at.x != was.x || at.y != was.y) ShowScrolled(form);
}

void Win32View::Impl::ShowScrolled(Form& form) {
  for (Control* c : form.Controls()) {
    if (c->Parent() == &form && Has(*c)) controls->ShowBounds(*c);
  }
  Redraw(Window(form));
}

bool Win32View::Impl::ScrollForm(Form& form, int bar, int code) {
  FormScroll& scroll = scrolled[&form];
  const auto moved =
      ScrollByBar(Window(form), bar, bar == SB_HORZ ? scroll.across : scroll.down, code);
  if (!moved) return false;
  if (*moved) ShowScrolled(form);
  return true;
}

bool Win32View::Impl::WheelForm(Form& form, int notches) {
  HWND w = Window(form);
  const auto style = static_cast<DWORD>(GetWindowLongW(w, GWL_STYLE));
  if ((style & WS_VSCROLL) == 0 || notches == 0) return false;
  ScrollAxis& down = scrolled[&form].down;
  if (down.Wheel(notches)) {
    ShowScrollPosition(w, SB_VERT, down);
    ShowScrolled(form);
  }
  return true;
}

}  // namespace zardi
