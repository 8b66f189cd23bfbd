#include "view/page_scroll.h"

#include <gtest/gtest.h>

namespace zardi::test {
namespace {

using Request = PageScroll::Request;

// A page of 1000 pixels in a window that shows 300 of them.
TEST(PageScroll, StaysWithinThePageWhereverTheBarOrTheWheelTakesIt) {
  PageScroll scroll;
  scroll.Layout(1, 1000, 300);
  EXPECT_FALSE(scroll.Scroll(Request::LineUp));
  EXPECT_TRUE(scroll.Scroll(Request::LineDown));
  EXPECT_EQ(scroll.Y(), 19);
  // A page is the visible height less a line, so that a line of the last page stays in sight.
  EXPECT_TRUE(scroll.Scroll(Request::PageDown));
  EXPECT_EQ(scroll.Y(), 19 + 281);
  EXPECT_TRUE(scroll.Scroll(Request::Bottom));
  EXPECT_EQ(scroll.Y(), 700);
  EXPECT_FALSE(scroll.Scroll(Request::LineDown));
  EXPECT_TRUE(scroll.Wheel(2));
  EXPECT_EQ(scroll.Y(), 700 - 2 * 3 * 19);
  EXPECT_TRUE(scroll.Scroll(Request::Thumb, 5000));
  EXPECT_EQ(scroll.Y(), 700);
  EXPECT_TRUE(scroll.Scroll(Request::Top));
  EXPECT_EQ(scroll.Y(), 0);
}

TEST(PageScroll, ALayoutKeepsThePlaceUnlessThePageIsNewOrShorter) {
  PageScroll scroll;
  scroll.Layout(1, 1000, 300);
  scroll.Scroll(Request::Thumb, 500);
  scroll.Layout(1, 1000, 300);
  EXPECT_EQ(scroll.Y(), 500);
  // The window grew: the end of the page stays at its bottom.
  scroll.Layout(1, 1000, 600);
  EXPECT_EQ(scroll.Y(), 400);
  // A page shorter than the window does not scroll.
  scroll.Layout(1, 200, 600);
  EXPECT_EQ(scroll.Y(), 0);
  scroll.Layout(1, 1000, 300);
  scroll.Scroll(Request::Thumb, 500);
  // The report written again starts at its top.
  scroll.Layout(2, 1000, 300);
  EXPECT_EQ(scroll.Y(), 0);
}

}  // namespace
}  // namespace zardi::test
