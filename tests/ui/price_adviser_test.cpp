// The price adviser's two plots against their legends: a season of one match whose demand puts
// the best price and the best stadium size anywhere along the plots, even under the legend.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "season/season.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"
#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "ui/main_window.h"
#include "ui/price_adviser.h"
#include "ui/program.h"

namespace zardi {
namespace {

// A line of the canvas's default font (8 points) with its leading, in either view; the display
// list knows no widths, so a text is taken to reach across the whole plot.
constexpr int kTextLine = 16;

// Every bar and tag of a plot (its rectangles after the frame) against every text: each text
// stands wholly above the bar or below it. Otherwise, for some place and width of the text, the
// box it is written on covers the top of that bar.
void ExpectNoTextOverBars(const Image& image) {
  const std::vector<CanvasOp>& ops = image.Canvas().Ops();
  ASSERT_FALSE(ops.empty());
  int legend = 0;
  for (const CanvasOp& text : ops) {
    if (text.kind != CanvasOp::Kind::Text) continue;
    bool aboveEveryBar = true;
    const CanvasOp* covered = nullptr;
    for (size_t b = 1; b < ops.size(); ++b) {
      const CanvasOp& bar = ops[b];
      if (bar.kind != CanvasOp::Kind::Rectangle) continue;
      const bool above = text.y1 + kTextLine <= bar.y1;
      if (!above && text.y1 < bar.y2 && covered == nullptr) covered = &bar;
      aboveEveryBar = aboveEveryBar && above;
    }
    if (covered != nullptr) {
      ADD_FAILURE() << image.Name() << ": " << DescribeOp(text) << " over " << DescribeOp(*covered);
    }
    if (aboveEveryBar) ++legend;
  }
  // The legend is there, over the bars rather than among the axis's numbers below them.
  EXPECT_EQ(legend, 2) << image.Name();
}

// The program started in a folder of its own, its season the one match the test puts in.
class PriceAdviserLegendTest : public ::testing::Test {
 protected:
  PriceAdviserLegendTest() {
    ProgramSettings settings;
    settings.startDir = dir.path();
    app.SetPorts(&ports);
    CreateProgramForms(app, settings);
    form1 = static_cast<TForm1*>(app.MainForm());
    adviser = static_cast<TForm6*>(app.FindForm("Form6"));
    form1->season.Header.MatchCount = 1;
  }

  testing::TempDir dir;
  testing::FakePorts ports;
  Application app;
  TForm1* form1 = nullptr;
  TForm6* adviser = nullptr;
};

TEST_F(PriceAdviserLegendTest, NoBarOrTagIsUnderTheLegend) {
  // The forecast is the demand times the price's coefficient (and in the stadium plot each size's),
  // every other coefficient 1: more demand moves the best price and the best size to the right.
  const struct {
    double demand;
    int stadium;  // the match's, in thousands
    const char* bestPrice;
    const char* bestStadium;
  } cases[] = {
      {1e4, 40, "Больше всего денег: 10$", "стадион на 19 тыс."},
      {1.2e5, 10, "Больше всего денег: 80$", "стадион на 68 тыс."},
      {1e6, 40, "Больше всего денег: 97$", "стадион на 88 тыс."},
      {5e6, 100, "Больше всего денег: 99$", "стадион на 162 тыс."},
      {3e7, 200, "Больше всего денег: 99$", "стадион на 200 тыс."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bestStadium);
    form1->season.Matches[0].Stadium = static_cast<uint8_t>(c.stadium);
    TCoefficientRow& k = form1->season.Coefficients[0];
    k.fill(1.0);
    k[9] = c.demand;
    ASSERT_TRUE(app.UserDblClick(*form1->Label19));
    // The case is the one it is meant to be.
    EXPECT_EQ(adviser->Label2->Caption().rfind(c.bestPrice, 0), 0u) << adviser->Label2->Caption();
    EXPECT_NE(adviser->Label7->Caption().find(c.bestStadium), std::string::npos)
        << adviser->Label7->Caption();
    ExpectNoTextOverBars(*adviser->Image1);
    ExpectNoTextOverBars(*adviser->Image2);
  }
}

}  // namespace
}  // namespace zardi

namespace zardi {
namespace {

// The adviser opens beside the main window where the screen has room, else where it hides the
// least of it.
TEST(PlaceBeside, BesideTheMainWindowWhereThereIsRoomElseWhereItCoversLeast) {
  const Bounds main{192, 122, 513, 518};
  const struct {
    const char* what;
    Bounds main;
    Bounds area;
    Bounds placed;
  } cases[] = {
      {"to the right on a wide screen", main, {0, 0, 1920, 1040}, {705, 122, 1012, 664}},
      {"to the left when the right has no room",
       {1300, 100, 513, 518},
       {0, 0, 1920, 1040},
       {288, 100, 1012, 664}},
      {"kept above the task bar", {192, 600, 513, 518}, {0, 0, 1920, 1040}, {705, 376, 1012, 664}},
      {"a second screen's area",
       {2000, 122, 513, 518},
       {1920, 0, 1920, 1040},
       {2513, 122, 1012, 664}},
      {"below, where beside has no room",
       {600, 0, 513, 518},
       {0, 0, 1600, 1200},
       {588, 536, 1012, 664}},
      {"no better place: at the right, as high as it fits",
       main,
       {0, 0, 1024, 738},
       {12, 74, 1012, 664}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Bounds placed = PlaceBeside(c.main, 1012, 664, c.area);
    EXPECT_EQ(placed.left, c.placed.left);
    EXPECT_EQ(placed.top, c.placed.top);
    EXPECT_EQ(placed.width, 1012);
    EXPECT_EQ(placed.height, 664);
  }
}

}  // namespace
}  // namespace zardi
