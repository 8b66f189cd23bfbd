#pragma once

namespace zardi {

// One direction a window scrolls its content in: where it is scrolled to, kept within what shows
// the content's end, and moved by a scroll bar's requests and the wheel as the system's own
// windows move. A drawn page has one, a form that scrolls its controls one for each bar.
class ScrollAxis {
 public:
  enum class Request { LineUp, LineDown, PageUp, PageDown, Thumb, Top, Bottom };
  // How far a page moves: the whole visible length, as a window's bars move, or that less a
  // line (but never less than a line), as a browser leaves a line of the last page in sight.
  enum class PageStep { Visible, KeepingALine };

  explicit ScrollAxis(PageStep page = PageStep::Visible) : page_(page) {}

  // The content as just laid out: its length, the length the window shows of it and the length
  // of one of its lines, all in the same pixels. The position is kept where it was, as far as
  // the new extent lets it.
  void Layout(int content, int visible, int line);
  int Position() const { return position_; }
  int Content() const { return content_; }
  int Visible() const { return visible_; }

  // Each true when the position moved. `thumb` is where the bar's thumb was dragged to.
  bool Scroll(Request request, int thumb = 0);
  bool Wheel(int notches);

 private:
  bool MoveTo(int position);

  PageStep page_;
  int position_ = 0;
  int content_ = 0;
  int visible_ = 0;
  int line_ = 0;
};

}  // namespace zardi
