#include "ui/report_page.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "text/cp1251.h"

namespace zardi {
namespace {

// The browser's default font: Times New Roman at 16 pixels, on 18-pixel lines.
constexpr const char* kFamily = "Times New Roman";
constexpr int kFontPixels = 16;
constexpr int kLine = 18;
constexpr int kMargin = 8;
// Cells: a border of 1 and a padding of 1 around the text, 2 pixels between cells and between
// the cells and the table's own border of 1.
constexpr int kCellFrame = 2;
constexpr int kSpacing = 2;
constexpr int kTableBorder = 1;

constexpr Color kText = clBlack;
constexpr Color kPaper = clWhite;

// Advance widths, in units of 2048 to the em, of the characters of Windows-1251 from the space
// up, in Times New Roman and in every serif made to its metrics (so the page measures the same on
// Windows and in the Liberation Serif that stands in for it elsewhere). 0x98, which has no
// character, and DEL take the width of the missing-glyph box.
constexpr int kUnitsPerEm = 2048;
constexpr std::array<uint16_t, 224> kRegular = {
    512,  682,  836,  1024, 1024, 1706, 1593, 369,  682,  682,  1024, 1155, 512,  682,  512,  569,
    1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 569,  569,  1155, 1155, 1155, 909,
    1886, 1479, 1366, 1366, 1479, 1251, 1139, 1479, 1479, 682,  797,  1479, 1251, 1821, 1479, 1479,
    1139, 1479, 1366, 1139, 1251, 1479, 1479, 1933, 1479, 1479, 1251, 682,  569,  682,  961,  1024,
    682,  909,  1024, 909,  1024, 909,  682,  1024, 1024, 569,  569,  1024, 569,  1593, 1024, 1024,
    1024, 1024, 682,  797,  569,  1024, 1024, 1479, 1024, 1024, 909,  983,  410,  983,  1108, 1593,
    1540, 1184, 682,  840,  909,  2048, 1024, 1024, 1024, 2048, 1786, 682,  1786, 1366, 1518, 1479,
    989,  682,  682,  909,  909,  717,  1024, 2048, 1593, 2007, 1489, 682,  1481, 995,  1024, 1096,
    512,  1450, 1024, 797,  1024, 922,  410,  1024, 1251, 1556, 1352, 1024, 1155, 682,  1556, 682,
    819,  1124, 682,  569,  719,  1180, 928,  682,  909,  1954, 879,  1024, 569,  1139, 797,  569,
    1479, 1176, 1366, 1184, 1397, 1251, 1835, 1026, 1479, 1479, 1366, 1389, 1821, 1479, 1479, 1479,
    1139, 1366, 1251, 1450, 1618, 1479, 1479, 1331, 2066, 2066, 1446, 1786, 1176, 1352, 2105, 1366,
    909,  1042, 967,  840,  1042, 909,  1415, 809,  1096, 1096, 995,  1022, 1296, 1096, 1024, 1096,
    1024, 909,  895,  1024, 1327, 1024, 1096, 1030, 1577, 1577, 1059, 1376, 934,  879,  1530, 942,
};
constexpr std::array<uint16_t, 224> kBold = {
    512,  682,  1137, 1024, 1024, 2048, 1706, 569,  682,  682,  1024, 1167, 512,  682,  512,  569,
    1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 682,  682,  1167, 1167, 1167, 1024,
    1905, 1479, 1366, 1479, 1479, 1366, 1251, 1593, 1593, 797,  1024, 1593, 1366, 1933, 1479, 1593,
    1251, 1593, 1479, 1139, 1366, 1479, 1479, 2048, 1479, 1479, 1366, 682,  569,  682,  1190, 1024,
    682,  1024, 1139, 909,  1139, 909,  682,  1024, 1139, 569,  682,  1139, 569,  1706, 1139, 1024,
    1139, 1139, 909,  797,  682,  1139, 1024, 1479, 1024, 1024, 909,  807,  451,  807,  1065, 1593,
    1638, 1303, 682,  930,  1024, 2048, 1024, 1024, 1024, 2048, 2054, 682,  2052, 1485, 1638, 1593,
    1100, 682,  682,  1024, 1024, 717,  1024, 2048, 1593, 2048, 1597, 682,  1632, 1180, 1139, 1180,
    512,  1503, 1024, 1024, 1024, 1065, 451,  1024, 1366, 1530, 1389, 1024, 1167, 682,  1530, 797,
    819,  1124, 797,  569,  797,  1180, 1106, 683,  909,  2058, 885,  1024, 682,  1139, 797,  569,
    1479, 1354, 1366, 1303, 1409, 1366, 2025, 1081, 1593, 1593, 1485, 1526, 1933, 1593, 1593, 1593,
    1251, 1479, 1366, 1503, 1759, 1479, 1593, 1503, 2249, 2249, 1567, 2011, 1354, 1389, 2306, 1479,
    1024, 1024, 1106, 930,  1036, 909,  1485, 823,  1180, 1180, 1180, 1149, 1395, 1180, 1024, 1180,
    1139, 909,  1006, 1024, 1417, 1024, 1180, 1155, 1729, 1729, 1194, 1599, 1083, 885,  1565, 1108,
};

// A browser lays text out in fractions of a pixel and puts each edge at the nearest whole one;
// so does the page, in the font's units: 128 of them to a pixel at 16 pixels to the em.
constexpr long kUnitsPerPixel = kUnitsPerEm / kFontPixels;
constexpr long U(int pixels) { return pixels * kUnitsPerPixel; }
int Pixel(long units) { return static_cast<int>((units + kUnitsPerPixel / 2) / kUnitsPerPixel); }

long Units(const std::string& text, bool bold) {
  const auto& table = bold ? kBold : kRegular;
  long units = 0;
  for (char c : Utf8ToCp1251(text)) {
    const auto b = static_cast<uint8_t>(c);
    if (b >= 0x20) units += table[b - 0x20];
  }
  return units;
}

struct Style {
  bool bold = false;
  bool underline = false;
  Color color = kText;
  bool operator==(const Style& o) const {
    return bold == o.bold && underline == o.underline && color == o.color;
  }
};

struct Run {
  std::string text;  // UTF-8
  Style style;
};

// A piece of a laid-out line: its text (spaces included) in one style, from `units` along.
struct Piece {
  long units = 0;
  std::string text;
  Style style;
};

struct Line {
  std::vector<Piece> pieces;
  long units = 0;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The words of some runs as a browser sees them: every stretch of blanks (across runs too) is one
// space, in the style of its first blank; other control characters show nothing.
struct Word {
  std::vector<Run> parts;
  Style spaceBefore;
  bool hasSpaceBefore = false;
};

std::vector<Word> WordsOf(const std::vector<Run>& runs) {
  std::vector<Word> words;
  bool inSpace = true;
  bool pendingSpace = false;
  Style spaceStyle;
  for (const Run& run : runs) {
    for (char c : run.text) {
      if (IsSpace(c)) {
        if (!inSpace) {
          pendingSpace = true;
          spaceStyle = run.style;
        }
        inSpace = true;
        continue;
      }
      if (static_cast<uint8_t>(c) < 0x20) continue;
      if (inSpace) {
        Word w;
        w.hasSpaceBefore = pendingSpace && !words.empty();
        w.spaceBefore = spaceStyle;
        words.push_back(w);
        pendingSpace = false;
        inSpace = false;
      }
      std::vector<Run>& parts = words.back().parts;
      if (parts.empty() || !(parts.back().style == run.style)) parts.push_back({{}, run.style});
      parts.back().text += c;
    }
  }
  return words;
}

long WordUnits(const Word& w) {
  long units = 0;
  for (const Run& part : w.parts) units += Units(part.text, part.style.bold);
  return units;
}

void Append(Line& line, const std::string& text, const Style& style) {
  if (!line.pieces.empty() && line.pieces.back().style == style) {
    line.pieces.back().text += text;
  } else {
    line.pieces.push_back({line.units, text, style});
  }
  line.units += Units(text, style.bold);
}

// Fills lines of at most `width` units word by word; a word wider than that has a line of its
// own. Nothing at all is no line.
std::vector<Line> LinesOf(const std::vector<Run>& runs, long width) {
  std::vector<Line> lines;
  for (const Word& w : WordsOf(runs)) {
    const long space = w.hasSpaceBefore ? Units(" ", w.spaceBefore.bold) : 0;
    if (lines.empty() || lines.back().units + space + WordUnits(w) > width) {
      lines.emplace_back();
    } else if (w.hasSpaceBefore) {
      Append(lines.back(), " ", w.spaceBefore);
    }
    for (const Run& part : w.parts) Append(lines.back(), part.text, part.style);
  }
  return lines;
}

// One word to a line: the narrowest a text can be set.
long Narrowest(const std::vector<Run>& runs) {
  long widest = 0;
  for (const Word& w : WordsOf(runs)) widest = std::max(widest, WordUnits(w));
  return widest;
}

long Widest(const std::vector<Run>& runs) {
  long widest = 0;
  for (const Line& line : LinesOf(runs, U(1 << 20))) widest = std::max(widest, line.units);
  return widest;
}

// What is drawn, in page pixels.
struct Box {
  int x1, y1, x2, y2;
  Color fill;
};
struct Text {
  int x, y;
  std::string text;
  Style style;
  Color paper;
};
struct Layout {
  std::vector<Box> boxes;
  std::vector<Text> texts;
  int height = 0;
};

// Sets lines from (x, y) in units across and pixels down, each within `width` (centred there or
// from its left), on `paper`.
void Place(Layout& page, const std::vector<Line>& lines, long x, int y, long width, bool centred,
           Color paper) {
  for (const Line& line : lines) {
    const long left = centred ? x + (width - line.units) / 2 : x;
    for (const Piece& p : line.pieces) {
      page.texts.push_back({Pixel(left + p.units), y, p.text, p.style, paper});
    }
    y += kLine;
  }
}

Style MarkStyle(const ReportCell& cell) {
  Style s;
  s.underline = cell.underline;
  if (cell.mark != RatioMark::None) {
    s.bold = true;
    s.color = Color::FromRgb(cell.mark == RatioMark::High ? kHighRatioRgb : kLowRatioRgb);
  }
  return s;
}

struct Cell {
  std::vector<Run> runs;
  bool centred = true;
};

// The automatic table layout of a browser: every column as wide as its widest cell when they
// all fit; else each as narrow as its longest word and the room left shared out in proportion to
// what each would have wanted more; a table that does not fit even so runs past the right edge.
std::vector<long> ColumnWidths(const std::vector<std::vector<Cell>>& table, long room) {
  std::vector<long> narrow(kReportColumns, 0), wide(kReportColumns, 0);
  for (const auto& row : table) {
    for (size_t c = 0; c < row.size(); ++c) {
      narrow[c] = std::max(narrow[c], Narrowest(row[c].runs));
      wide[c] = std::max(wide[c], Widest(row[c].runs));
    }
  }
  long sumNarrow = 0, sumWide = 0;
  for (int c = 0; c < kReportColumns; ++c) {
    sumNarrow += narrow[c];
    sumWide += wide[c];
  }
  if (sumWide <= room) return wide;
  if (sumNarrow >= room) return narrow;
  std::vector<long> widths = narrow;
  const long extra = room - sumNarrow;
  for (int c = 0; c < kReportColumns; ++c) {
    widths[c] += (wide[c] - narrow[c]) * extra / (sumWide - sumNarrow);
  }
  return widths;
}

std::vector<std::vector<Cell>> TableOf(const ReportRows& report) {
  std::vector<std::vector<Cell>> table;
  std::vector<Cell> heading;
  for (int c = 0; c < kReportColumns; ++c) {
    heading.push_back(
        {{{std::string(kReportHeadings[static_cast<size_t>(c)]), {}}}, c >= kReportLeftHeadings});
  }
  table.push_back(heading);
  for (const ReportRow& row : report.rows) {
    std::vector<Cell> cells;
    for (const ReportCell& cell : row.cells) {
      cells.push_back({{{Cp1251ToUtf8(cell.text), MarkStyle(cell)}}, true});
    }
    table.push_back(cells);
  }
  return table;
}

Layout LayOut(const ReportRows& report, int width) {
  Layout page;
  const long text = U(width - 2 * kMargin);
  int y = kMargin;
  const auto paragraph = [&](const std::vector<Run>& runs) {
    const std::vector<Line> lines = LinesOf(runs, text);
    Place(page, lines, U(kMargin), y, text, false, kPaper);
    // A line that holds nothing but a break is as tall as any.
    y += kLine * std::max<int>(1, static_cast<int>(lines.size()));
  };
  paragraph({{std::string(kReportTeamLabel) + Cp1251ToUtf8(report.teamName), {}}});
  paragraph({{std::string(kReportConstantLabel) + report.constant, {}}});
  y += kLine;

  const std::vector<std::vector<Cell>> table = TableOf(report);
  const int overhead =
      2 * kTableBorder + (kReportColumns + 1) * kSpacing + kReportColumns * 2 * kCellFrame;
  const std::vector<long> widths = ColumnWidths(table, text - U(overhead));
  std::vector<long> lefts;
  long x = U(kMargin + kTableBorder + kSpacing);
  for (long w : widths) {
    lefts.push_back(x);
    x += w + U(2 * kCellFrame + kSpacing);
  }
  const size_t frame = page.boxes.size();
  page.boxes.push_back({kMargin, y, Pixel(x + U(kTableBorder)), 0, kPaper});
  y += kTableBorder + kSpacing;
  bool headingRow = true;
  for (const auto& row : table) {
    std::vector<std::vector<Line>> cellLines;
    int rowLines = 1;
    for (size_t c = 0; c < row.size(); ++c) {
      cellLines.push_back(LinesOf(row[c].runs, widths[c]));
      rowLines = std::max(rowLines, static_cast<int>(cellLines.back().size()));
    }
    const int inner = rowLines * kLine;
    const Color fill = headingRow ? Color::FromRgb(kHeadingRowRgb) : kPaper;
    for (size_t c = 0; c < row.size(); ++c) {
      page.boxes.push_back({Pixel(lefts[c]), y, Pixel(lefts[c] + widths[c] + U(2 * kCellFrame)),
                            y + inner + 2 * kCellFrame, fill});
      // Cells stand in the middle of their row, as a browser aligns them by default.
      const int shift = (inner - static_cast<int>(cellLines[c].size()) * kLine) / 2;
      Place(page, cellLines[c], lefts[c] + U(kCellFrame), y + kCellFrame + shift, widths[c],
            row[c].centred, fill);
    }
    y += inner + 2 * kCellFrame + kSpacing;
    headingRow = false;
  }
  y += kTableBorder;
  page.boxes[frame].y2 = y;
  y += kLine;  // the blank before the break that ends the table's line

  Style bold;
  bold.bold = true;
  Style underlined;
  underlined.underline = true;
  paragraph({{std::string(kReportMeanLabel), {}},
             {report.mean, bold},
             {std::string(kReportCountOpen), {}},
             {report.counted, bold},
             {std::string(kReportCountWords), {}},
             {std::string(kReportUnderlinedWord), underlined},
             {std::string(kReportRuleWords), {}}});
  page.height = y + kMargin;
  return page;
}

Font FontOf(const Style& style) {
  Font f;
  f.name = kFamily;
  f.height = -kFontPixels;
  f.color = style.color;
  f.bold = style.bold;
  f.underline = style.underline;
  return f;
}

}  // namespace

int ReportTextWidth(const std::string& text, bool bold) { return Pixel(Units(text, bold)); }

int ReportPage::Height(int width) const { return LayOut(report_, width).height; }

void ReportPage::Draw(Canvas& canvas, int scrollY) const {
  const Layout page = LayOut(report_, canvas.Width());
  const int bottom = canvas.Height();
  canvas.SetPenColor(kPaper);
  canvas.SetBrushColor(kPaper);
  canvas.Rectangle(0, 0, canvas.Width(), bottom);
  // Only what shows in the band is drawn.
  canvas.SetPenColor(Color::FromRgb(kTableBorderRgb));
  for (const Box& b : page.boxes) {
    if (b.y2 <= scrollY || b.y1 >= scrollY + bottom) continue;
    canvas.SetBrushColor(b.fill);
    canvas.Rectangle(b.x1, b.y1 - scrollY, b.x2, b.y2 - scrollY);
  }
  for (const Text& t : page.texts) {
    if (t.y + kLine <= scrollY || t.y >= scrollY + bottom) continue;
    canvas.SetBrushColor(t.paper);
    canvas.SetFont(FontOf(t.style));
    canvas.TextOut(t.x, t.y - scrollY, t.text);
  }
  canvas.SetBrushColor(kPaper);
  canvas.SetFont(Font{});
}

}  // namespace zardi
