// The drawn report painted as the Qt view paints a canvas, against what a browser shows of the
// same file: the colours of the marks, the underlines, the heading row, the borders. The picture
// is left in the test's folder (report_page_season12.png), to be looked at beside the browser's.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "model/forecast.h"
#include "qtview/canvas_painter.h"
#include "report/report_rows.h"
#include "support/loaded_season.h"
#include "ui/report_page.h"

namespace zardi {
namespace {

ReportRows FixtureRows(const char* name) {
  return SeasonReportRows(test::LoadedTestSeason(ZARDI_TEST_DATA, name), ',');
}

QImage Painted(const DrawnPage& page, int width, int height, int scrollY) {
  Canvas canvas;
  canvas.SetSize(width, height);
  page.Draw(canvas, scrollY);
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  PaintCanvas(painter, canvas.Ops());
  return image;
}

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

// Pixels of a box near enough to a colour (antialiased text has shades of it).
struct Area {
  int x1, y1, x2, y2;
};

bool Near(QRgb pixel, QRgb colour) {
  const auto close = [](int a, int b) { return std::abs(a - b) < 48; };
  return close(qRed(pixel), qRed(colour)) && close(qGreen(pixel), qGreen(colour)) &&
         close(qBlue(pixel), qBlue(colour));
}

int Count(const QImage& image, const Area& a, QRgb colour) {
  int n = 0;
  for (int y = a.y1; y < a.y2; ++y) {
    for (int x = a.x1; x < a.x2; ++x) n += Near(image.pixel(x, y), colour) ? 1 : 0;
  }
  return n;
}

// The longest horizontal stretch of the colour in the box: an underline, where there is one.
int LongestRun(const QImage& image, const Area& a, QRgb colour) {
  int longest = 0;
  for (int y = a.y1; y < a.y2; ++y) {
    int run = 0;
    for (int x = a.x1; x < a.x2; ++x) {
      run = Near(image.pixel(x, y), colour) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

// season12.kom in the viewer's width, the places as a browser puts them (see report_page_test):
// the ratio column from 463 to 517, rows 24 pixels apart from 89 under the heading row at 65.
TEST(ReportPagePaint, MarksAndUnderlinesShowAsInTheBrowser) {
  const ReportPage page(FixtureRows("season12.kom"));
  const QImage image = Painted(page, 554, page.Height(554), 0);
  ASSERT_TRUE(image.save("report_page_season12.png", "PNG"));

  const QRgb red = 0xFF0000, green = 0x006400, black = 0x000000, silver = 0xC0C0C0;
  EXPECT_EQ(At(image, 8, 62), black);      // the table's frame
  EXPECT_EQ(At(image, 519, 353), black);   // and its far corner
  EXPECT_EQ(At(image, 11, 65), black);     // a heading cell's border
  EXPECT_EQ(At(image, 12, 66), silver);    // and its paper
  EXPECT_EQ(At(image, 9, 63), 0xFFFFFFu);  // between frame and cells

  const auto ratio = [](int row) { return Area{464, 90 + 24 * row, 516, 110 + 24 * row}; };
  const struct {
    int row;
    QRgb colour;
    bool underlined;
  } cases[] = {
      {0, red, false},    // 0,755, championship
      {1, green, true},   // 3,144, cup
      {4, red, true},     // 0,839, cup
      {5, green, false},  // 4,018, championship
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_GT(Count(image, ratio(c.row), c.colour), 20);
    EXPECT_EQ(Count(image, ratio(c.row), black), 0);
    const int run = LongestRun(image, ratio(c.row), c.colour);
    if (c.underlined) {
      EXPECT_GE(run, 30);
    } else {
      EXPECT_LT(run, 15);
    }
  }
  // The heading and the plain cells are black only.
  EXPECT_GT(Count(image, Area{464, 66, 516, 86}, black), 20);
  EXPECT_EQ(Count(image, Area{464, 66, 516, 86}, red) + Count(image, Area{464, 66, 516, 86}, green),
            0);
}

}  // namespace
}  // namespace zardi
