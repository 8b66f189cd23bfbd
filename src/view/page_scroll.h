#pragma once

#include "view/scroll_axis.h"

namespace zardi {

// Where a page taller than its window is scrolled to, in page pixels. A view that draws the page
// itself keeps one for each window it shows a page in.
class PageScroll {
 public:
  // The page as just laid out: its height and the height the window shows of it. `navigation`
  // counts the loads; a new one (the report written again) starts at the top.
  void Layout(int navigation, int pageHeight, int visible);
  ScrollAxis& Axis() { return axis_; }
  const ScrollAxis& Axis() const { return axis_; }

 private:
  ScrollAxis axis_{ScrollAxis::PageStep::KeepingALine};
  int navigation_ = -1;
};

}  // namespace zardi
