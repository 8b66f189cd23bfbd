#include "view/scroll_axis.h"

#include <gtest/gtest.h>

namespace zardi::test {
namespace {

using PageStep = ScrollAxis::PageStep;
using Request = ScrollAxis::Request;

// Content of 1000 pixels in a window that shows 300 of them, a line of 10.
TEST(ScrollAxis, StaysWithinTheContentWhereverTheBarOrTheWheelTakesIt) {
  ScrollAxis axis;
  axis.Layout(1000, 300, 10);
  EXPECT_FALSE(axis.Scroll(Request::LineUp));
  EXPECT_TRUE(axis.Scroll(Request::LineDown));
  EXPECT_EQ(axis.Position(), 10);
  EXPECT_TRUE(axis.Scroll(Request::Bottom));
  EXPECT_EQ(axis.Position(), 700);
  EXPECT_FALSE(axis.Scroll(Request::LineDown));
  EXPECT_FALSE(axis.Scroll(Request::PageDown));
  // Three lines a notch, up for a notch away from the user.
  EXPECT_TRUE(axis.Wheel(2));
  EXPECT_EQ(axis.Position(), 700 - 2 * 3 * 10);
  EXPECT_TRUE(axis.Wheel(-1));
  EXPECT_EQ(axis.Position(), 700 - 3 * 10);
  EXPECT_TRUE(axis.Scroll(Request::Thumb, 5000));
  EXPECT_EQ(axis.Position(), 700);
  EXPECT_TRUE(axis.Scroll(Request::Thumb, 250));
  EXPECT_EQ(axis.Position(), 250);
  EXPECT_TRUE(axis.Scroll(Request::Top));
  EXPECT_EQ(axis.Position(), 0);
  EXPECT_FALSE(axis.Wheel(1));
  EXPECT_FALSE(axis.Scroll(Request::Thumb, -40));
}

TEST(ScrollAxis, APageIsTheVisibleLengthOrThatLessALineButNeverLessThanALine) {
  struct Case {
    PageStep page;
    int visible;
    int line;
    int step;
  };
  const Case cases[] = {
      {PageStep::Visible, 300, 16, 300},
      {PageStep::Visible, 10, 16, 10},
      {PageStep::KeepingALine, 300, 19, 281},
      {PageStep::KeepingALine, 30, 19, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "visible " << c.visible << ", line " << c.line);
    ScrollAxis axis(c.page);
    axis.Layout(5000, c.visible, c.line);
    axis.Scroll(Request::Thumb, 1000);
    EXPECT_TRUE(axis.Scroll(Request::PageDown));
    EXPECT_EQ(axis.Position(), 1000 + c.step);
    EXPECT_TRUE(axis.Scroll(Request::PageUp));
    EXPECT_TRUE(axis.Scroll(Request::PageUp));
    EXPECT_EQ(axis.Position(), 1000 - c.step);
  }
}

TEST(ScrollAxis, ALayoutKeepsThePlaceUnlessTheContentNoLongerReachesIt) {
  ScrollAxis axis;
  axis.Layout(1000, 300, 10);
  axis.Scroll(Request::Thumb, 500);
  axis.Layout(1000, 300, 10);
  EXPECT_EQ(axis.Position(), 500);
  // The window grew: the end of the content stays at its far edge.
  axis.Layout(1000, 600, 10);
  EXPECT_EQ(axis.Position(), 400);
  // Content shorter than the window does not scroll, nor content that is none.
  axis.Layout(200, 600, 10);
  EXPECT_EQ(axis.Position(), 0);
  EXPECT_FALSE(axis.Scroll(Request::Bottom));
  axis.Layout(0, 300, 10);
  EXPECT_FALSE(axis.Scroll(Request::LineDown));
  EXPECT_EQ(axis.Position(), 0);
}

}  // namespace
}  // namespace zardi::test
