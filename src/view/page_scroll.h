#pragma once

namespace zardi {

// Where a page taller than its window is scrolled to, in page pixels: kept within the page, and
// moved by the scroll bar's requests and the wheel as the system's own lists move. A view that
// draws the page itself keeps one for each window it shows a page in.
class PageScroll {
 public:
  enum class Request { LineUp, LineDown, PageUp, PageDown, Thumb, Top, Bottom };

  // The page as just laid out: its height and the height the window shows of it. `navigation`
  // counts the loads; a new one (the report written again) starts at the top.
  void Layout(int navigation, int pageHeight, int visible);
  int Y() const { return y_; }
  int PageHeight() const { return pageHeight_; }
  int Visible() const { return visible_; }

  // Each true when the position moved. `thumb` is where the bar's thumb was dragged to.
  bool Scroll(Request request, int thumb = 0);
  bool Wheel(int notches);

 private:
  bool MoveTo(int y);

  int y_ = 0;
  int navigation_ = -1;
  int pageHeight_ = 0;
  int visible_ = 0;
};

}  // namespace zardi
