// The two price charts: each stored match a circle, coloured by how full the stadium was, the
// current match ringed in red; readouts that follow the mouse, and a click that selects the match
// they last showed. Chart 1 plots the income against КФ49, chart 2 the spectators per КФ49
// against the price.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "model/charts.h"
#include "model/extended.h"
#include "text/convert.h"
#include "ui/main_window.h"

namespace zardi {
namespace {

// Drawing takes whole pixels, each coordinate cut toward zero on its own.
int Pixel(long double position) { return static_cast<int>(position); }

Color FillColor(int fill) {
  if (fill == 120) return clFuchsia;
  if (fill > 105) return clBlue;
  if (fill > 90) return clGreen;
  return clRed;
}

// A point's circle, 5 pixels across, its top-left corner at the point; the ring of the selected
// match sits inside it.
void Circle(Canvas& canvas, long double u, long double v, int outer, int inner) {
  canvas.Ellipse(Pixel(u + outer), Pixel(v + outer), Pixel(u + inner), Pixel(v + inner));
}

// The whole image white in a black frame: what a drawing starts from.
void WhiteChart(Canvas& canvas) {
  canvas.SetPenColor(clBlack);
  canvas.SetBrushColor(clWhite);
  canvas.Rectangle(0, 0, 204, 204);
}

long double Hundredths(long double value) { return std::floor(value * 100) * X(0.01); }
long double HundredthsUp(long double value) { return std::ceil(value * 100) * X(0.01); }

// What the two charts show, taken when they are asked for: they are drawn later, as late as
// someone looks at them (Canvas::DrawLater), from what the season held then.
struct ChartPicture {
  struct Match {
    bool stadium = false;
    zardi::Color fill = clRed;
    bool skipped = false;
  };
  int count = 0;
  TChartPoints points{};
  TChartRanges ranges{};
  TChartPoint selected{};
  std::array<Match, kMatchSlots> matches{};
};

// A match is on the charts once it has a КФ49.
bool Charted(const TChartPoint& p) { return p.Kf49 > 0; }

void DrawIncomeChart(const ChartPicture& picture, Canvas& income) {
  WhiteChart(income);
  const TChartRanges& r = picture.ranges;
  for (int i = 0; i < picture.count; ++i) {
    const ChartPicture::Match& m = picture.matches[static_cast<size_t>(i)];
    const TChartPoint& p = picture.points[static_cast<size_t>(i)];
    if (!Charted(p)) continue;
    income.SetPenColor(clBlack);
    if (m.stadium) income.SetPenColor(m.fill);
    if (m.skipped) continue;
    Circle(income, PixelAcross(p.Kf49, r.Kf49), PixelUp(p.Income, r.Income), 5, 0);
    if (i == picture.count - 1) {
      const TChartPoint& s = picture.selected;
      income.SetPenColor(clRed);
      Circle(income, PixelAcross(s.Kf49, r.Kf49), PixelUp(s.Income, r.Income), 4, 1);
    }
  }
  income.SetPenColor(clBlack);
}

void DrawPriceChart(const ChartPicture& picture, Canvas& price) {
  WhiteChart(price);
  const struct {
    const char* text;
    int x, y;
    zardi::Color color;
  } legend[] = {{"120%", 170, 4, clFuchsia},
                {">105%", 167, 21, clBlue},
                {">90%", 170, 38, clGreen},
                {"<90%", 170, 55, clRed}};
  for (const auto& l : legend) {
    price.SetBrushColor(l.color);
    price.TextOut(l.x, l.y, l.text);
  }
  price.SetBrushColor(clWhite);

  const TChartRanges& r = picture.ranges;
  for (int i = 0; i < picture.count; ++i) {
    const ChartPicture::Match& m = picture.matches[static_cast<size_t>(i)];
    const TChartPoint& p = picture.points[static_cast<size_t>(i)];
    if (!Charted(p)) continue;
    // Without a stadium the pen keeps its colour: the previous point's.
    if (m.stadium) price.SetPenColor(m.fill);
    if (m.skipped) continue;
    Circle(price, PixelAcross(p.Price, r.Price), PixelUp(p.SpectatorsPerKf49, r.SpectatorsPerKf49),
           5, 0);
    if (i == picture.count - 1) {
      const TChartPoint& s = picture.selected;
      price.SetPenColor(clRed);
      Circle(price, PixelAcross(s.Price, r.Price),
             PixelUp(s.SpectatorsPerKf49, r.SpectatorsPerKf49), 4, 1);
    }
  }
  price.SetPenColor(clBlack);
}

}  // namespace

void TForm1::BlankCharts() {
  WhiteChart(Image1->Canvas());
  WhiteChart(Image2->Canvas());
  Label53->SetCaption("");
}

void TForm1::DrawCharts(int selected) {
  const int count = season.Header.MatchCount;
  ComputeChartPoints(season, ChartPoints);
  WidenChartRanges(ChartPoints, count, ChartRanges);

  Canvas& income = Image1->Canvas();
  Canvas& price = Image2->Canvas();
  // A range with a single value has no scale: the charts stay blank and the readouts keep the
  // previous scales.
  if (!ScaleChartRanges(ChartRanges)) {
    WhiteChart(income);
    WhiteChart(price);
    return;
  }

  // Showing a match or loading a season runs this at every field it fills; only the last
  // drawing is ever seen.
  auto picture = std::make_shared<ChartPicture>();
  picture->count = std::min(count, kMatchSlots);
  picture->points = ChartPoints;
  picture->ranges = ChartRanges;
  picture->selected = ChartPoints[static_cast<size_t>(selected)];
  for (int i = 0; i < picture->count; ++i) {
    const TMatchRecord& m = season.Matches[static_cast<size_t>(i)];
    ChartPicture::Match& shown = picture->matches[static_cast<size_t>(i)];
    shown.stadium = m.Stadium > 0;
    if (Charted(ChartPoints[static_cast<size_t>(i)]) && shown.stadium) {
      shown.fill = FillColor(StadiumFill(m));
    }
    shown.skipped = m.Skip != 0;
  }
  income.DrawLater([picture](Canvas& c) { DrawIncomeChart(*picture, c); });
  price.DrawLater([picture](Canvas& c) { DrawPriceChart(*picture, c); });
}

// "3.Команда2 25$ - 98% (11800)": number, opponent, price, stadium fill, attendance.
std::string TForm1::SummaryLine(int i) const {
  const TMatchRecord& m = season.Matches[static_cast<size_t>(i)];
  return IntToStr(i + 1) + "." + TextOf(m.OpponentName) + " " +
         RealText(ChartPoints[static_cast<size_t>(i)].Price) + "$ - " + IntToStr(StadiumFill(m)) +
         "% (" + IntToStr(m.Attendance) + ")";
}

// Without charts (fewer than three matches) nothing else works the points out, so the readouts
// would show those of the season before; and there is no point to sum up.
const TChartPoint& TForm1::ReadoutOf(int i) {
  const bool charted = season.Header.MatchCount > 2;
  if (!charted) ComputeChartPoints(season, ChartPoints);
  HoveredMatch = i;
  Label53->SetCaption(charted ? SummaryLine(i) : "");
  return ChartPoints[static_cast<size_t>(i)];
}

void TForm1::ShowIncomeReadout(int i) {
  const TChartPoint& p = ReadoutOf(i);
  Label51->SetCaption(RealText(Hundredths(p.Kf49)));
  Label52->SetCaption(RealText(p.Income));
}

void TForm1::ShowPriceReadout(int i) {
  const TChartPoint& p = ReadoutOf(i);
  Label56->SetCaption(RealText(p.Price));
  Label57->SetCaption(RealText(Hundredths(p.SpectatorsPerKf49)));
}

// The values under the cursor; over a point, that match's values. Where points overlap, the last
// in match order stays shown. Skipped matches are found too: they are only not drawn.
void TForm1::Image1MouseMove(Control*, int x, int y) {
  const TChartRanges& r = ChartRanges;
  if (x > 2) Label51->SetCaption(RealText(HundredthsUp(ValueAcross(x, r.Kf49))));
  if (y > 2) Label52->SetCaption(RealText(ValueUp(y, r.Income)));
  for (int i = 0; i < season.Header.MatchCount; ++i) {
    const TChartPoint& p = ChartPoints[static_cast<size_t>(i)];
    if (CursorHits(x, y, PixelAcross(p.Kf49, r.Kf49), PixelUp(p.Income, r.Income))) {
      ShowIncomeReadout(i);
    }
  }
}

void TForm1::Image2MouseMove(Control*, int x, int y) {
  const TChartRanges& r = ChartRanges;
  if (x > 2) Label56->SetCaption(RealText(HundredthsUp(ValueAcross(x, r.Price))));
  if (y > 2) Label57->SetCaption(RealText(HundredthsUp(ValueUp(y, r.SpectatorsPerKf49))));
  for (int i = 0; i < season.Header.MatchCount; ++i) {
    const TChartPoint& p = ChartPoints[static_cast<size_t>(i)];
    if (CursorHits(x, y, PixelAcross(p.Price, r.Price),
                   PixelUp(p.SpectatorsPerKf49, r.SpectatorsPerKf49))) {
      ShowPriceReadout(i);
    }
  }
}

// Wherever the click lands, it selects the match the readouts showed last.
void TForm1::Image1Click(Control*) { UpDown6->SetPosition(HoveredMatch + 1); }

}  // namespace zardi
