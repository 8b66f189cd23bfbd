#include "view/page_scroll.h"

#include <gtest/gtest.h>

namespace zardi::test {
namespace {

using Request = ScrollAxis::Request;

// A page of 1000 pixels in a window that shows 300 of them: a line is about one of the page's
// text, and a page leaves a line of the last in sight.
TEST(PageScroll, MovesByTheLinesOfThePageText) {
  PageScroll scroll;
  scroll.Layout(1, 1000, 300);
  EXPECT_TRUE(scroll.Axis().Scroll(Request::LineDown));
  EXPECT_EQ(scroll.Axis().Position(), 19);
  EXPECT_TRUE(scroll.Axis().Scroll(Request::PageDown));
  EXPECT_EQ(scroll.Axis().Position(), 19 + 281);
  EXPECT_TRUE(scroll.Axis().Wheel(-1));
  EXPECT_EQ(scroll.Axis().Position(), 19 + 281 + 3 * 19);
}

TEST(PageScroll, TheReportWrittenAgainStartsAtItsTop) {
  PageScroll scroll;
  scroll.Layout(1, 1000, 300);
  scroll.Axis().Scroll(Request::Thumb, 500);
  scroll.Layout(1, 1000, 300);
  EXPECT_EQ(scroll.Axis().Position(), 500);
  scroll.Layout(2, 1000, 300);
  EXPECT_EQ(scroll.Axis().Position(), 0);
}

}  // namespace
}  // namespace zardi::test
