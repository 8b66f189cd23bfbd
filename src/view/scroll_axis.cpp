/*
 * Turns scroll requests and wheel notches into target positions, which MoveTo clamps to the
 * extents stored by the last Layout, so Layout must come first.
 */
#include "view/scroll_axis.h"

#include <algorithm>

#include "toolkit/look_rules.h"

namespace zardi {

void ScrollAxis::Layout(int content, int visible, int line) {
  content_ = content;
  visible_ = visible;
  line_ = line;
  position_ = ClampScroll(position_, content_, visible_);
}

bool ScrollAxis::Scroll(Request request, int thumb) {
  // KeepingALine with 300 visible and a line of 19 pages by 281; 30 visible would leave 11, so the
  // line's 19 is used.
  const int page = page_ == PageStep::Visible ? visible_ : std::max(line_, visible_ - line_);
  switch (request) {
    case Request::LineUp:
      return MoveTo(position_ - line_);
    case Request::LineDown:
      return MoveTo(position_ + line_);
    case Request::PageUp:
      return MoveTo(position_ - page);
    case Request::PageDown:
      return MoveTo(position_ + page);
    case Request::Thumb:
      return MoveTo(thumb);
    case Request::Top:
      return MoveTo(0);
    case Request::Bottom:
      return MoveTo(content_);
  }
  return false;
}

// Positive notches scroll towards the top.
bool ScrollAxis::Wheel(int notches) {
  // Three lines a notch, as the system's own lists scroll by default.
  return MoveTo(position_ - notches * 3 * line_);
}

bool ScrollAxis::MoveTo(int position) {
  const int to = ClampScroll(position, content_, visible_);
  // Compared after the clamp, so pushing on against an end reports no move.
  if (to == position_) return false;
  position_ = to;
  return true;
}

}  // namespace zardi
