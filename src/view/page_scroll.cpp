#include "view/page_scroll.h"

namespace zardi {

namespace {

// A line of the wheel or of the scroll bar's arrows: about one line of the page's text.
constexpr int kLine = 19;

}  // namespace

void PageScroll::Layout(int navigation, int pageHeight, int visible) {
  if (navigation != navigation_) {
    navigation_ = navigation;
    axis_.Scroll(ScrollAxis::Request::Top);
  }
  axis_.Layout(pageHeight, visible, kLine);
}

}  // namespace zardi
