#include <QImage>

#include "fixture.h"

namespace zardi::test {
namespace {

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

class CanvasPaintTest : public QtViewTest {
 protected:
  QImage Painted() const { return view->WidgetFor(*form->image)->grab().toImage(); }
  Canvas& canvas() { return form->image->Canvas(); }
};

TEST_F(CanvasPaintTest, RectanglesAndEllipsesFillTheirBoxAndStopBeforeItsFarCorner) {
  canvas().SetPenColor(clWhite);
  canvas().SetBrushColor(clWhite);
  canvas().Rectangle(0, 0, 100, 100);
  canvas().SetPenColor(clBlack);
  canvas().SetBrushColor(clRed);
  canvas().Rectangle(10, 10, 30, 30);
  canvas().SetPenColor(clBlue);
  canvas().SetBrushColor(clBlue);
  canvas().Ellipse(40, 40, 60, 60);
  const QImage image = Painted();

  struct Case {
    int x, y;
    QRgb rgb;
  };
  const Case cases[] = {
      {20, 20, 0xFF0000},  // inside the rectangle
      {10, 10, 0x000000},  // its outline, in the pen colour
      {29, 29, 0x000000},  // the last pixel of the box
      {30, 30, 0xFFFFFF},  // just outside it
      {50, 50, 0x0000FF},  // the middle of the ellipse
      {41, 41, 0xFFFFFF},  // a corner of its box, outside the ellipse
      {60, 50, 0xFFFFFF},  // beyond its box
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(At(image, c.x, c.y), c.rgb);
  }
}

TEST_F(CanvasPaintTest, TextIsWrittenFromItsTopLeftCornerOnTheBrushColour) {
  canvas().SetBrushColor(clWhite);
  canvas().Rectangle(0, 0, 100, 100);
  canvas().SetBrushColor(clGreen);
  canvas().TextOut(5, 60, "Hi");
  const QImage image = Painted();
  EXPECT_EQ(At(image, 5, 60), 0x008000u);
  EXPECT_EQ(At(image, 4, 60), 0xFFFFFFu);
  EXPECT_EQ(At(image, 5, 59), 0xFFFFFFu);
  int dark = 0;
  for (int y = 60; y < 74; ++y) {
    for (int x = 5; x < 20; ++x) dark += qGray(image.pixel(x, y)) < 64 ? 1 : 0;
  }
  EXPECT_GT(dark, 5);
}

TEST_F(CanvasPaintTest, ANewDrawingOverTheWholeImageReplacesTheOldOne) {
  canvas().SetBrushColor(clRed);
  canvas().Rectangle(0, 0, 100, 100);
  EXPECT_EQ(At(Painted(), 50, 50), 0xFF0000u);
  canvas().SetPenColor(clFuchsia);
  canvas().SetBrushColor(clFuchsia);
  canvas().Rectangle(0, 0, 100, 100);
  EXPECT_EQ(At(Painted(), 50, 50), 0xFF00FFu);
}

// The charts give a circle's box from its far corner to its near one, and let points fall beyond
// the image, which must cut them off at its edge.
TEST_F(CanvasPaintTest, AnEllipseBoxMayComeReversedAndNothingPaintsBeyondTheImage) {
  canvas().SetPenColor(clWhite);
  canvas().SetBrushColor(clWhite);
  canvas().Rectangle(0, 0, 100, 100);
  canvas().SetPenColor(clRed);
  canvas().SetBrushColor(clRed);
  canvas().Ellipse(60, 60, 40, 40);
  canvas().Ellipse(110, 110, 90, 90);
  const QImage image = Painted();
  EXPECT_EQ(At(image, 50, 50), 0xFF0000u);
  EXPECT_EQ(At(image, 99, 99), 0xFF0000u);

  // On the window, the pixel just past the image's corner keeps the window's own colour.
  const QImage window = view->WidgetFor(*form)->grab().toImage();
  const QPoint corner =
      view->WidgetFor(*form->image)->mapTo(view->WidgetFor(*form), QPoint(100, 100));
  EXPECT_EQ(At(window, corner.x() - 1, corner.y() - 1), 0xFF0000u);
  EXPECT_NE(At(window, corner.x() + 1, corner.y() + 1), 0xFF0000u);
}

}  // namespace
}  // namespace zardi::test
