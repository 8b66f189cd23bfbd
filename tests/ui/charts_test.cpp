// The price charts as their display lists: a season of three matches whose points are chosen so
// that every pixel can be worked out by hand.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "season/season.h"
#include "season/season_file.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"
#include "text/convert.h"
#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "ui/main_window.h"
#include "ui/program.h"

namespace zardi {
namespace {

struct Match {
  double kf49;  // set through the forecast: КФ49 = forecast / K4 / K9, with K4 = 2, K9 = 1000
  int price;
  int attendance;
  int stadium;
  bool skip = false;
};

class ChartsTest : public ::testing::Test {
 protected:
  ChartsTest() {
    Season s;
    s.Header.MatchCount = 3;
    for (TMatchRecord& m : s.Matches) {
      m.OwnSS14 = m.OpponentSS14 = m.LeagueSS14 = 90.0;
    }
    StoreText(s.Matches[0].OpponentName, "Динамо");
    StoreText(s.Matches[1].OpponentName, "Команда2");
    StoreText(s.Matches[2].OpponentName, "Зенит");
    testing::WriteBytes(dir.File("season.kom"), SeasonFileBytes(s));
    testing::WriteBytes(dir.File("tools.dat"), dir.File("season.kom"));
    ProgramSettings settings;
    settings.startDir = dir.path();
    app.SetPorts(&ports);
    CreateProgramForms(app, settings);
    form1 = static_cast<TForm1*>(app.MainForm());
  }

  // Puts the points into the season and redraws as leaving the attendance field does.
  void Draw(const std::vector<Match>& matches) {
    Season& s = form1->season;
    for (size_t i = 0; i < matches.size(); ++i) {
      TMatchRecord& m = s.Matches[i];
      m.Price = static_cast<int8_t>(matches[i].price);
      m.Attendance = matches[i].attendance;
      m.Stadium = static_cast<uint8_t>(matches[i].stadium);
      m.Skip = matches[i].skip;
      // The forecast is the product of the row, which leaving the field works out afresh.
      TCoefficientRow& k = s.Coefficients[i];
      k.fill(1.0);
      k[1] = matches[i].kf49;
      k[4] = 2;
      k[9] = 1000;
      k[0] = matches[i].kf49 * 2000;
    }
    const int current = form1->CurrentMatch();
    form1->Edit42->SetText(IntToStr(s.Matches[static_cast<size_t>(current)].Attendance));
    form1->Edit42Exit(form1->Edit42);
  }

  static std::vector<std::string> Ops(const Image& image) {
    std::vector<std::string> lines;
    for (const CanvasOp& op : image.Canvas().Ops()) lines.push_back(DescribeOp(op));
    return lines;
  }

  // КФ49 1, 2, 3; prices 10, 20, 30; fills 100 %, 120 %, 90 %.
  const std::vector<Match> three = {{1, 10, 10000, 10}, {2, 20, 12000, 10}, {3, 30, 9000, 10}};

  testing::TempDir dir;
  testing::FakePorts ports;
  Application app;
  TForm1* form1 = nullptr;
};

const std::vector<std::string> kLegend = {
    R"(text 170 4 "120%" brush=clFuchsia)",
    R"(text 167 21 ">105%" brush=clBlue)",
    R"(text 170 38 ">90%" brush=clGreen)",
    R"(text 170 55 "<90%" brush=clRed)",
};

std::vector<std::string> WithLegend(std::vector<std::string> after) {
  std::vector<std::string> ops = {"rect 0 0 204 204 pen=clBlack brush=clWhite"};
  ops.insert(ops.end(), kLegend.begin(), kLegend.end());
  ops.insert(ops.end(), after.begin(), after.end());
  return ops;
}

// Ranges: КФ49 1..3 (100 px per unit), income 100000..270000 (200 / 170000), price 10..30 (10),
// spectators per КФ49 3000..10000 (200 / 7000). Match 2's income lands at
// 200 - 140000 * 200 / 170000 = 35,29; its spectators at 200 - 3000 * 200 / 7000 = 114,29.
// A season of one or two matches has no charts: loading one blanks the circles and the summary
// line of the season before.
TEST_F(ChartsTest, LoadingASeasonOfTwoMatchesBlanksTheCharts) {
  Draw(three);
  ASSERT_TRUE(app.UserMouseMove(*form1->Image1, 102, 37));
  ASSERT_FALSE(form1->Label53->Caption().empty());
  Season two;
  two.Header.MatchCount = 2;
  testing::WriteBytes(dir.File("two.kom"), SeasonFileBytes(two));
  ports.fileAnswers.push_back(dir.File("two.kom"));
  ports.messageAnswers.push_back(ModalResult::No);  // the drawn points were never saved
  ASSERT_TRUE(app.UserClick(*form1->Button3));
  ASSERT_EQ(form1->season.Header.MatchCount, 2);
  const std::vector<std::string> blank{"rect 0 0 204 204 pen=clBlack brush=clWhite"};
  EXPECT_EQ(Ops(*form1->Image1), blank);
  EXPECT_EQ(Ops(*form1->Image2), blank);
  EXPECT_EQ(form1->Label53->Caption(), "");
}

TEST_F(ChartsTest, ThreeMatchesGiveThreeCirclesAndTheRingOfTheCurrentOne) {
  ASSERT_EQ(form1->CurrentMatch(), 2);
  Draw(three);
  EXPECT_EQ(Ops(*form1->Image1), (std::vector<std::string>{
                                     "rect 0 0 204 204 pen=clBlack brush=clWhite",
                                     "ellipse 5 205 0 200 pen=clGreen brush=clWhite",
                                     "ellipse 105 40 100 35 pen=clFuchsia brush=clWhite",
                                     "ellipse 205 5 200 0 pen=clRed brush=clWhite",
                                     "ellipse 204 4 201 1 pen=clRed brush=clWhite",
                                 }));
  EXPECT_EQ(Ops(*form1->Image2), WithLegend({
                                     "ellipse 5 5 0 0 pen=clGreen brush=clWhite",
                                     "ellipse 105 119 100 114 pen=clFuchsia brush=clWhite",
                                     "ellipse 205 205 200 200 pen=clRed brush=clWhite",
                                     "ellipse 204 204 201 201 pen=clRed brush=clWhite",
                                 }));
}

// The ring marks the selected match, wherever it is; it is drawn with the last stored match.
TEST_F(ChartsTest, TheRingFollowsTheSelectedMatchAndGoesWithASkippedLastOne) {
  ASSERT_TRUE(app.UserDown(*form1->UpDown6));
  Draw(three);
  EXPECT_EQ(Ops(*form1->Image1).back(), "ellipse 104 39 101 36 pen=clRed brush=clWhite");

  std::vector<Match> skipped = three;
  skipped[2].skip = true;
  Draw(skipped);
  // The skipped match still widens the ranges: the others stay where they were.
  EXPECT_EQ(Ops(*form1->Image1), (std::vector<std::string>{
                                     "rect 0 0 204 204 pen=clBlack brush=clWhite",
                                     "ellipse 5 205 0 200 pen=clGreen brush=clWhite",
                                     "ellipse 105 40 100 35 pen=clFuchsia brush=clWhite",
                                 }));
  EXPECT_EQ(form1->ChartRanges.Income.Max, 270000);
}

// No attendance: income and spectators 0, below the minimum that match 1 set, so the point lies
// below the 200-pixel line; the image clips it.
TEST_F(ChartsTest, AMatchWithoutAttendanceIsPlacedBelowTheBottomLine) {
  std::vector<Match> empty = three;
  empty[1].attendance = 0;
  Draw(empty);
  // Income 90000..270000 is not widened by the 0: v = 200 + 100000 * 200 / 170000 = 317,6.
  EXPECT_EQ(Ops(*form1->Image1)[2], "ellipse 105 322 100 317 pen=clRed brush=clWhite");
  // Spectators 3000..10000: v = 200 + 3000 * 200 / 7000 = 285,7.
  EXPECT_EQ(Ops(*form1->Image2)[6], "ellipse 105 290 100 285 pen=clRed brush=clWhite");
}

TEST_F(ChartsTest, TheFillOfTheStadiumPicksTheColour) {
  const struct {
    int attendance;  // in a stadium of 10 thousand seats
    const char* pen;
  } cases[] = {{12000, "clFuchsia"}, {10600, "clBlue"}, {10599, "clGreen"}, {10500, "clGreen"},
               {9100, "clGreen"},    {9099, "clRed"},   {9000, "clRed"},    {1000, "clRed"}};
  for (const auto& c : cases) {
    std::vector<Match> m = three;
    m[0].attendance = c.attendance;
    Draw(m);
    const std::string first = Ops(*form1->Image1)[1];
    EXPECT_NE(first.find(std::string("pen=") + c.pen), std::string::npos)
        << c.attendance << ": " << first;
  }
}

// One price for all: the price range is empty, both charts stay blank and the scales stay.
TEST_F(ChartsTest, ASingleDistinctValueLeavesBothChartsBlankWithTheOldScales) {
  Draw(three);
  const TChartRanges before = form1->ChartRanges;
  std::vector<Match> same = three;
  for (Match& m : same) m.price = 25;
  same[0].kf49 = 0.5;
  Draw(same);
  EXPECT_EQ(Ops(*form1->Image1),
            (std::vector<std::string>{"rect 0 0 204 204 pen=clBlack brush=clWhite"}));
  EXPECT_EQ(Ops(*form1->Image2),
            (std::vector<std::string>{"rect 0 0 204 204 pen=clBlack brush=clWhite"}));
  EXPECT_EQ(form1->ChartRanges.Kf49.Scale, before.Kf49.Scale);
  EXPECT_EQ(form1->ChartRanges.Income.Scale, before.Income.Scale);
  // The ranges themselves follow the new points.
  EXPECT_EQ(form1->ChartRanges.Kf49.Min, 0.5);
}

// Not drawn, but still where it would be: the mouse finds a skipped match.
TEST_F(ChartsTest, TheMouseFindsASkippedMatch) {
  std::vector<Match> skipped = three;
  skipped[1].skip = true;
  Draw(skipped);
  ASSERT_EQ(Ops(*form1->Image1).size(), 4u);
  ASSERT_TRUE(app.UserMouseMove(*form1->Image2, 102, 116));
  EXPECT_EQ(form1->Label53->Caption(), "2.Команда2 20$ - 120% (12000)");
  EXPECT_EQ(form1->Label57->Caption(), "6000");
  EXPECT_EQ(form1->HoveredMatch, 1);
}

TEST_F(ChartsTest, ReadoutsFollowTheMouseAndAClickSelectsTheMatchLastShown) {
  Draw(three);
  // Between the points: the values under the cursor, the КФ49 rounded up to hundredths.
  ASSERT_TRUE(app.UserMouseMove(*form1->Image1, 53, 103));
  EXPECT_EQ(form1->Label51->Caption(), "1,5");
  EXPECT_EQ(form1->Label52->Caption(), "185000");
  // On match 2's circle: its values and its summary line.
  ASSERT_TRUE(app.UserMouseMove(*form1->Image1, 102, 37));
  EXPECT_EQ(form1->Label51->Caption(), "2");
  EXPECT_EQ(form1->Label52->Caption(), "240000");
  EXPECT_EQ(form1->Label53->Caption(), "2.Команда2 20$ - 120% (12000)");
  EXPECT_EQ(form1->HoveredMatch, 1);
  // At X = 2 the cursor readout keeps its text (the price the first run's match showed, 10, before
  // the first redraw). The spectators under Y = 150 are 53 * 35 + 3000; rounding up to hundredths
  // also takes up what the binary scale 200 / 7000 leaves over.
  ASSERT_TRUE(app.UserMouseMove(*form1->Image2, 2, 150));
  EXPECT_EQ(form1->Label56->Caption(), "10");
  EXPECT_EQ(form1->Label57->Caption(), "4855,01");
  ASSERT_TRUE(app.UserMouseMove(*form1->Image2, 3, 203));
  EXPECT_EQ(form1->Label56->Caption(), "10");
  EXPECT_EQ(form1->Label57->Caption(), "3000");
  // Anywhere on a chart, a click selects the match of the last readout.
  ASSERT_TRUE(app.UserClick(*form1->Image2));
  EXPECT_EQ(form1->Edit10->Text(), "2");
  EXPECT_EQ(form1->Edit4->Text(), "Команда2");
}

}  // namespace
}  // namespace zardi
