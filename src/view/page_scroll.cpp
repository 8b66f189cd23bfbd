#include "view/page_scroll.h"

#include <algorithm>

namespace zardi {

namespace {

// A line of the wheel or of the scroll bar's arrows: about one line of the page's text.
constexpr int kLine = 19;

}  // namespace

void PageScroll::Layout(int navigation, int pageHeight, int visible) {
  if (navigation != navigation_) {
    navigation_ = navigation;
    y_ = 0;
  }
  pageHeight_ = pageHeight;
  visible_ = visible;
  y_ = std::max(0, std::min(y_, pageHeight_ - visible_));
}

bool PageScroll::Scroll(Request request, int thumb) {
  switch (request) {
    case Request::LineUp:
      return MoveTo(y_ - kLine);
    case Request::LineDown:
      return MoveTo(y_ + kLine);
    case Request::PageUp:
      return MoveTo(y_ - std::max(kLine, visible_ - kLine));
    case Request::PageDown:
      return MoveTo(y_ + std::max(kLine, visible_ - kLine));
    case Request::Thumb:
      return MoveTo(thumb);
    case Request::Top:
      return MoveTo(0);
    case Request::Bottom:
      return MoveTo(pageHeight_);
  }
  return false;
}

bool PageScroll::Wheel(int notches) {
  // Three lines a notch, as the system's own lists scroll by default.
  return MoveTo(y_ - notches * 3 * kLine);
}

bool PageScroll::MoveTo(int y) {
  const int to = std::max(0, std::min(y, pageHeight_ - visible_));
  if (to == y_) return false;
  y_ = to;
  return true;
}

}  // namespace zardi
