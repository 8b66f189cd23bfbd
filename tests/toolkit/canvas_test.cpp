/*
 * Checks the list of drawing operations an image's canvas keeps, which the tests compare as lines
 * of text. Each operation records the colours and font in force when it was made, so later
 * settings do not alter it. The list starts anew when a rectangle covers the whole image, which
 * keeps repeated redraws from growing it. Drawings can also be handed over as callbacks and made
 * only once somebody asks for the result. The observer hears of drawings, not of changes to pen or
 * brush.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace zardi::test {
namespace {

class CanvasTest : public ToolkitTest {
 protected:
  // The last two numbers are width and height, so a rectangle from 0, 0 to 204, 204 covers this
  // image exactly.
  CanvasTest() { image = main->Add<Image>("Image1", {5, 3, 204, 204}); }

  // Reading the operations also makes a drawing that is still pending, so calling this is not
  // neutral in the tests of DrawLater.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const CanvasOp& op : image->Canvas().Ops()) out.push_back(DescribeOp(op));
    return out;
  }

  // What a chart redraw does: a white page with a black border, then a point.
  void DrawPage(int x) {
    Canvas& c = image->Canvas();
    c.SetPenColor(clBlack);
    c.SetBrushColor(clWhite);
    c.Rectangle(0, 0, 204, 204);
    c.SetPenColor(clGreen);
    c.Ellipse(x + 5, 50, x, 45);
  }

  Image* image = nullptr;
};

TEST_F(CanvasTest, KeepsEveryDrawingWithItsColoursInOrder) {
  Canvas& c = image->Canvas();
  // Drawn before a colour is set, so its line shows the defaults: a black pen and a white brush.
  c.Rectangle(10, 10, 20, 20);
  c.SetPenColor(clRed);
  c.SetBrushColor(clFuchsia);
  c.Ellipse(105, 55, 100, 50);
  c.SetBrushColor(Color::FromRgb(0x123456));
  c.TextOut(170, 4, "120% \"a\\b\"");
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "rect 10 10 20 20 pen=clBlack brush=clWhite",
                         "ellipse 105 55 100 50 pen=clRed brush=clFuchsia",
                         R"(text 170 4 "120% \"a\\b\"" brush=#123456)",
                     }));
}

TEST_F(CanvasTest, AFillOverTheWholeImageStartsTheListAnew) {
  // Fifty pages of two operations leave two, not a hundred. The last page has x = 49, so its
  // ellipse runs from 54 to 49.
  for (int i = 0; i < 50; ++i) DrawPage(i);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"rect 0 0 204 204 pen=clBlack brush=clWhite",
                                               "ellipse 54 50 49 45 pen=clGreen brush=clWhite"}));
}

TEST_F(CanvasTest, OnlyACoveringFillClears) {
  Canvas& c = image->Canvas();
  c.Ellipse(1, 1, 5, 5);
  c.Rectangle(0, 0, 203, 204);  // one pixel short
  c.Rectangle(1, 0, 204, 204);
  EXPECT_EQ(c.Ops().size(), 3u);
  // Once the corners are sorted this spans -1 to 204 by 0 to 204, which is more than the image.
  // The three earlier operations go, and the rectangle itself is the one that remains.
  c.Rectangle(204, 204, -1, 0);  // corners in any order
  EXPECT_EQ(c.Ops().size(), 1u);
  // The image's own size decides.
  image->SetBounds({5, 3, 300, 300});
  c.Ellipse(1, 1, 5, 5);
  // The same rectangle no longer covers an image of 300 by 300, so it joins the two operations
  // already there.
  c.Rectangle(0, 0, 204, 204);
  EXPECT_EQ(c.Ops().size(), 3u);
}

// A text keeps the font it was written in; the default one, the charts', adds nothing to its
// line, so the scenarios' lists stay as they were.
TEST_F(CanvasTest, TextIsWrittenInTheCanvasFont) {
  Canvas& c = image->Canvas();
  c.TextOut(1, 2, "plain");
  Font f;
  f.name = "Times New Roman";
  f.height = -16;
  f.color = Color::FromRgb(0x006400);
  f.bold = true;
  f.underline = true;
  c.SetFont(f);
  c.TextOut(3, 4, "1,09");
  // The canvas goes back to the default font, but the operation written before keeps its own, as
  // the check of the second entry's font shows.
  c.SetFont(Font{});
  c.TextOut(5, 6, "again");
  EXPECT_EQ(
      Lines(),
      (std::vector<std::string>{
          R"(text 1 2 "plain" brush=clWhite)",
          R"(text 3 4 "1,09" brush=clWhite font="Times New Roman" -16 #006400 bold underline)",
          R"(text 5 6 "again" brush=clWhite)",
      }));
  EXPECT_EQ(c.Ops()[1].font, f);
  EXPECT_EQ(c.Ops()[2].font, Font{});
}

TEST_F(CanvasTest, EveryDrawingIsReportedToTheRenderer) {
  int repaints = 0;
  app.SetObserver([&](const Change& ch) {
    if (ch.control == image && ch.prop == Prop::Canvas) ++repaints;
  });
  DrawPage(10);
  // The rectangle and the ellipse count; the three colour settings between them do not.
  EXPECT_EQ(repaints, 2);
}

TEST_F(CanvasTest, ADrawingMadeLaterLooksAsIfMadeAtOnceAndOnlyTheLastOfSeveralIsMade) {
  int repaints = 0;
  app.SetObserver([&](const Change& ch) {
    if (ch.control == image && ch.prop == Prop::Canvas) ++repaints;
  });
  Canvas& c = image->Canvas();
  std::vector<int> made;
  auto page = [&made](int x) {
    // The callback takes x by value because it runs after page has returned. It notes x when it
    // runs, so the list shows which drawings were really made and when.
    return [&made, x](Canvas& on) {
      made.push_back(x);
      on.SetPenColor(clBlack);
      on.SetBrushColor(clWhite);
      on.Rectangle(0, 0, 204, 204);
      on.SetPenColor(clGreen);
      on.Ellipse(x + 5, 50, x, 45);
    };
  };
  c.DrawLater(page(1));
  c.DrawLater(page(2));
  // Each is reported when asked for; the first is hidden by the second before anyone looks.
  EXPECT_EQ(repaints, 2);
  EXPECT_TRUE(made.empty());
  // The pen starts out black and only the pending page sets it to green, so answering this
  // question needs that page to be drawn first.
  EXPECT_EQ(c.PenColor(), clGreen);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"rect 0 0 204 204 pen=clBlack brush=clWhite",
                                               "ellipse 7 50 2 45 pen=clGreen brush=clWhite"}));
  EXPECT_EQ(made, std::vector<int>{2});
  EXPECT_EQ(repaints, 2);

  // What is drawn next comes after it, in the colours it left.
  c.DrawLater(page(3));
  c.Ellipse(1, 1, 5, 5);
  c.SetBrushColor(clRed);
  c.TextOut(4, 4, "x");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"rect 0 0 204 204 pen=clBlack brush=clWhite",
                                               "ellipse 8 50 3 45 pen=clGreen brush=clWhite",
                                               "ellipse 1 1 5 5 pen=clGreen brush=clWhite",
                                               R"(text 4 4 "x" brush=clRed)"}));
  EXPECT_EQ(made, (std::vector<int>{2, 3}));
  // Two reports from before, plus one each for the deferred page, the ellipse and the text. Making
  // the page later adds none.
  EXPECT_EQ(repaints, 5);
}

TEST(ColorTest, NamesAndPaintValues) {
  struct Case {
    Color color;
    std::string name;
    std::uint32_t rgb;
  };
  const Case cases[] = {
      {clBlack, "clBlack", 0x000000},
      {clWhite, "clWhite", 0xFFFFFF},
      {clRed, "clRed", 0xFF0000},
      {clGreen, "clGreen", 0x008000},
      {clBlue, "clBlue", 0x0000FF},
      {clFuchsia, "clFuchsia", 0xFF00FF},
      {Color::FromRgb(0x006400), "#006400", 0x006400},
      {Color::FromRgb(0xabcdef), "#ABCDEF", 0xABCDEF},
      // System colours keep their names even where they paint like a named one.
      {clWindow, "clWindow", 0xFFFFFF},
      {clWindowText, "clWindowText", 0x000000},
      {clHighlight, "clHighlight", clHighlight.Rgb()},
      {clBtnFace, "clBtnFace", clBtnFace.Rgb()},
      {clGradientActiveCaption, "clGradientActiveCaption", clGradientActiveCaption.Rgb()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColorName(c.color), c.name);
    EXPECT_EQ(c.color.Rgb(), c.rgb) << c.name;
  }
  // Equality looks at more than the painted value: both paint FFFFFF, yet a system colour stays
  // distinct from the named one. A colour built from a plain value does equal the named colour of
  // that value.
  EXPECT_NE(clWindow, clWhite);
  EXPECT_EQ(Color::FromRgb(0xFF0000), clRed);
}

}  // namespace
}  // namespace zardi::test
