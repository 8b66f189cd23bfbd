// The drawn report against what a browser shows of match.htm: the places of the table's cells as
// the browser puts them for the season fixture (read off its rendering of the written file), the
// fonts, colours and underlines of the texts, a band of the page scrolled to, and a page too
// narrow for the table.
#include "ui/report_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/forecast.h"
#include "report/report_rows.h"
#include "support/loaded_season.h"
#include "text/cp1251.h"

namespace zardi {
namespace {

ReportRows FixtureRows(const char* name) {
  return SeasonReportRows(test::LoadedTestSeason(ZARDI_TEST_DATA, name), ',');
}

std::vector<CanvasOp> Drawn(const DrawnPage& page, int width, int height, int scrollY) {
  Canvas canvas;
  canvas.SetSize(width, height);
  page.Draw(canvas, scrollY);
  return canvas.Ops();
}

std::vector<CanvasOp> WholePage(const DrawnPage& page, int width) {
  return Drawn(page, width, page.Height(width), 0);
}

std::vector<CanvasOp> OfKind(const std::vector<CanvasOp>& ops, CanvasOp::Kind kind) {
  std::vector<CanvasOp> out;
  std::copy_if(ops.begin(), ops.end(), std::back_inserter(out),
               [kind](const CanvasOp& op) { return op.kind == kind; });
  return out;
}

const CanvasOp* TextOp(const std::vector<CanvasOp>& ops, const std::string& text, int y = -1) {
  for (const CanvasOp& op : ops) {
    if (op.kind == CanvasOp::Kind::Text && op.text == text && (y < 0 || op.y1 == y)) return &op;
  }
  return nullptr;
}

const Color kSilver = Color::FromRgb(0xC0C0C0);
const Color kDarkGreen = Color::FromRgb(0x006400);

// The browser's table for season12.kom in the viewer's width: its frame, and the heading cells'
// borders (the first pixel of each and the one just past it).
TEST(ReportPage, CellsStandWhereTheBrowserPutsThem) {
  const ReportPage page(FixtureRows("season12.kom"));
  EXPECT_EQ(page.Height(554), 398);
  const std::vector<CanvasOp> boxes = OfKind(WholePage(page, 554), CanvasOp::Kind::Rectangle);
  ASSERT_GE(boxes.size(), 9u);
  EXPECT_EQ(DescribeOp(boxes[0]), "rect 0 0 554 398 pen=clWhite brush=clWhite");
  EXPECT_EQ(DescribeOp(boxes[1]), "rect 8 62 520 354 pen=clBlack brush=clWhite");
  const int lefts[] = {11, 33, 151, 205, 245, 366, 463};
  const int rights[] = {31, 149, 203, 243, 364, 461, 517};
  for (int c = 0; c < 7; ++c) {
    SCOPED_TRACE(c);
    const CanvasOp& cell = boxes[static_cast<size_t>(2 + c)];
    EXPECT_EQ(cell.x1, lefts[c]);
    EXPECT_EQ(cell.x2, rights[c]);
    EXPECT_EQ(cell.y1, 65);
    EXPECT_EQ(cell.y2, 87);
    EXPECT_EQ(cell.brush, kSilver);
  }
  // Eleven rows under the heading, 24 pixels apart, on white; the last one ends at the frame.
  const CanvasOp& last = boxes.back();
  EXPECT_EQ(last.y1, 65 + 11 * 24);
  EXPECT_EQ(last.y2 + 3, 354);
  EXPECT_EQ(last.brush, clWhite);
  EXPECT_EQ(boxes.size(), 2u + 12 * 7);
}

// Texts: the page's serif at 16 pixels, black on the paper of their cell, the ratio's marks as
// the rows have them, the mean line's bold figures and underlined letter.
TEST(ReportPage, TextsCarryTheMarksOfTheirRows) {
  const ReportPage page(FixtureRows("season12.kom"));
  const std::vector<CanvasOp> ops = WholePage(page, 554);
  const struct {
    const char* text;
    int x, y;  // x -1: not checked
    Color brush;
    Color color;
    bool bold, underline;
  } cases[] = {
      {"Команда: Спартак-Зарди", 8, 8, clWhite, clBlack, false, false},
      {"Константа: 2500", 8, 26, clWhite, clBlack, false, false},
      {"№", 13, 67, kSilver, clBlack, false, false},
      {"\x43оперник", 35, 67, kSilver, clBlack, false, false},
      {"Коефф.", -1, 67, kSilver, clBlack, false, false},
      {"Крылья Советов", 35, 163, clWhite, clBlack, false, false},
      // Centred in its column as the browser centres it: its first dark pixel in the same place.
      {"31250", 394, 91, clWhite, clBlack, false, false},
      {"0,755", -1, 91, clWhite, clRed, true, false},       // championship, low
      {"3,144", -1, 115, clWhite, kDarkGreen, true, true},  // cup, high
      {"0,839", -1, 187, clWhite, clRed, true, true},       // cup, low
      {"4,018", -1, 211, clWhite, kDarkGreen, true, false},
      {"Ср.Коефф.: ", 8, 372, clWhite, clBlack, false, false},
      {"3,51545", -1, 372, clWhite, clBlack, true, false},
      {" (", -1, 372, clWhite, clBlack, false, false},
      {"11", -1, 372, clWhite, clBlack, true, false},
      {"\x63", -1, 372, clWhite, clBlack, false, true},
      {" учетом 120%)", -1, 372, clWhite, clBlack, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const CanvasOp* op = TextOp(ops, c.text, c.y);
    ASSERT_NE(op, nullptr);
    if (c.x >= 0) {
      EXPECT_EQ(op->x1, c.x);
    }
    EXPECT_EQ(op->brush, c.brush);
    EXPECT_EQ(op->font.name, "Times New Roman");
    EXPECT_EQ(op->font.height, -16);
    EXPECT_EQ(op->font.color, c.color);
    EXPECT_EQ(op->font.bold, c.bold);
    EXPECT_EQ(op->font.underline, c.underline);
  }
  // The pieces of the mean line follow each other at their widths.
  const CanvasOp* label = TextOp(ops, "Ср.Коефф.: ");
  EXPECT_EQ(TextOp(ops, "3,51545")->x1, label->x1 + ReportTextWidth("Ср.Коефф.: ", false));
}

// A band of the page: the same drawing moved up by the scroll, without what lies wholly outside
// it; the paper covers the band first.
TEST(ReportPage, ABandScrolledToIsThePageMovedUp) {
  const ReportPage page(FixtureRows("season12.kom"));
  const std::vector<CanvasOp> whole = WholePage(page, 554);
  const int scroll = 150, band = 100;
  const std::vector<CanvasOp> shown = Drawn(page, 554, band, scroll);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(DescribeOp(shown[0]), "rect 0 0 554 100 pen=clWhite brush=clWhite");

  std::vector<CanvasOp> expected;
  for (size_t i = 1; i < whole.size(); ++i) {
    CanvasOp op = whole[i];
    const int bottom = op.kind == CanvasOp::Kind::Text ? op.y1 + 18 : op.y2;
    if (bottom <= scroll || op.y1 >= scroll + band) continue;
    op.y1 -= scroll;
    op.y2 -= scroll;
    expected.push_back(op);
  }
  EXPECT_EQ(std::vector<CanvasOp>(shown.begin() + 1, shown.end()), expected);
  EXPECT_NE(TextOp(shown, "Крылья Советов"), nullptr);
  EXPECT_EQ(TextOp(shown, "Команда: Спартак-Зарди"), nullptr);
}

ReportRows OneMatch(const std::string& opponent) {
  ReportRows report;
  report.teamName = "Ротор";
  report.constant = "1000";
  ReportRow row;
  const char* texts[] = {"1", "", "ЧC", "25", "8250", "9000", "1,09"};
  for (int c = 0; c < kReportColumns; ++c) row.cells[static_cast<size_t>(c)].text = texts[c];
  row.cells[1].text = Utf8ToCp1251(opponent);
  report.rows.push_back(row);
  report.mean = "1,09";
  report.counted = "1";
  return report;
}

// Blanks in a name show as one space, markup characters as typed; a page too narrow for the
// table breaks the long name at its spaces, and its row grows by a line.
TEST(ReportPage, NamesAreSetAsABrowserSetsThemAndWrapWhereTheyMust) {
  const ReportPage page(OneMatch("Сокол <М>\t\n  Ко"));
  EXPECT_NE(TextOp(WholePage(page, 554), "Сокол <М> Ко"), nullptr);

  const ReportPage longName(OneMatch("Крылья Советов Самара Тольятти Сызрань"));
  const std::vector<CanvasOp> wide = WholePage(longName, 800);
  EXPECT_NE(TextOp(wide, "Крылья Советов Самара Тольятти Сызрань"), nullptr);

  const int narrow = 500;
  const std::vector<CanvasOp> ops = WholePage(longName, narrow);
  EXPECT_EQ(TextOp(ops, "Крылья Советов Самара Тольятти Сызрань"), nullptr);
  const std::vector<CanvasOp> boxes = OfKind(ops, CanvasOp::Kind::Rectangle);
  ASSERT_EQ(boxes.size(), 2u + 2 * 7);
  EXPECT_LE(boxes[1].x2, narrow - 8);  // the table still fits
  const CanvasOp& nameCell = boxes[2 + 7 + 1];
  std::vector<std::string> lines;
  int y = nameCell.y1 + 2;
  for (const CanvasOp& op : OfKind(ops, CanvasOp::Kind::Text)) {
    if (op.x1 < nameCell.x1 || op.x1 >= nameCell.x2 || op.y1 < nameCell.y1) continue;
    if (op.y1 >= nameCell.y2) break;
    EXPECT_EQ(op.y1, y);
    y += 18;
    lines.push_back(op.text);
  }
  ASSERT_GE(lines.size(), 2u);
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + line;
  EXPECT_EQ(joined, "Крылья Советов Самара Тольятти Сызрань");
  const int grown = 18 * (static_cast<int>(lines.size()) - 1);
  EXPECT_EQ(nameCell.y2 - nameCell.y1, 18 + grown + 4);
  EXPECT_EQ(longName.Height(narrow) - longName.Height(800), grown);
}

}  // namespace
}  // namespace zardi
