/*
 * Turns stored matches into chart points, finds the range of each plotted quantity and converts
 * between values and pixels. Points are computed first, then ranges, then scales, since each step
 * reads the result of the one before. The pixel and cursor functions depend on those scales.
 */
#include "model/charts.h"

#include <cmath>
#include <cstdint>

#include "model/extended.h"

namespace zardi {
namespace {

// A zero never lowers the minimum, because it can stand for a quantity that could not be computed.
void Widen(TChartRange& range, double value) {
  if (value > range.Max) range.Max = value;
  if (value < range.Min && value != 0) range.Min = value;
}

bool Scale(TChartRange& range) {
  const long double span = static_cast<long double>(range.Max) - range.Min;
  if (span == 0) return false;
  range.Scale = D(200 / span);
  return true;
}

}  // namespace

// Dividing the forecast by K4 and K9 needs slot 0 to be up to date. The income is multiplied
// unsigned so that an overflow wraps instead of being undefined.
TChartPoint ChartPointOf(const Season& season, int i) {
  const TMatchRecord& m = season.Matches[static_cast<size_t>(i)];
  const TCoefficientRow& k = season.Coefficients[static_cast<size_t>(i)];
  TChartPoint p;
  if (k[4] != 0 && k[9] != 0) p.Kf49 = D(static_cast<long double>(k[0]) / k[4] / k[9]);
  // The income is the 32-bit product the record's fields always gave.
  p.Income =
      static_cast<int32_t>(static_cast<uint32_t>(m.Price) * static_cast<uint32_t>(m.Attendance));
  if (p.Kf49 != 0) p.SpectatorsPerKf49 = D(static_cast<long double>(m.Attendance) / p.Kf49);
  p.Price = m.Price;
  return p;
}

void ComputeChartPoints(const Season& season, TChartPoints& points) {
  points.fill(TChartPoint());
  for (int i = 0; i < season.Header.MatchCount && i < kMatchSlots; ++i) {
    points[static_cast<size_t>(i)] = ChartPointOf(season, i);
  }
}

// The first point seeds the ranges even when matchCount is 0, so the points have to be filled
// beforehand.
void WidenChartRanges(const TChartPoints& points, int matchCount, TChartRanges& ranges) {
  const TChartPoint& first = points[0];
  ranges.Kf49.Min = ranges.Kf49.Max = first.Kf49;
  ranges.Price.Min = ranges.Price.Max = first.Price;
  ranges.Income.Min = ranges.Income.Max = first.Income;
  ranges.SpectatorsPerKf49.Min = ranges.SpectatorsPerKf49.Max = first.SpectatorsPerKf49;
  for (int i = 0; i < matchCount && i < kMatchSlots; ++i) {
    const TChartPoint& p = points[static_cast<size_t>(i)];
    Widen(ranges.Kf49, p.Kf49);
    Widen(ranges.Price, p.Price);
    Widen(ranges.Income, p.Income);
    Widen(ranges.SpectatorsPerKf49, p.SpectatorsPerKf49);
  }
}

bool ScaleChartRanges(TChartRanges& ranges) {
  // All four are checked before any scale changes: an empty range keeps the previous scales.
  for (const TChartRange* r :
       {&ranges.Kf49, &ranges.Price, &ranges.Income, &ranges.SpectatorsPerKf49}) {
    if (static_cast<long double>(r->Max) - r->Min == 0) return false;
  }
  Scale(ranges.Kf49);
  Scale(ranges.Price);
  Scale(ranges.Income);
  Scale(ranges.SpectatorsPerKf49);
  return true;
}

long double PixelAcross(double value, const TChartRange& range) {
  return (static_cast<long double>(value) - range.Min) * range.Scale;
}

// Screen rows grow downwards, so the minimum lands at 200 and the maximum at 0.
long double PixelUp(double value, const TChartRange& range) {
  return 200 - (static_cast<long double>(value) - range.Min) * range.Scale;
}

// Undoes PixelAcross for a cursor lying 3 pixels further on: with Min 10 and Scale 2, x = 103
// gives 100 / 2 + 10 = 60.
long double ValueAcross(int x, const TChartRange& range) {
  return static_cast<long double>(x - 3) / range.Scale + range.Min;
}

long double ValueUp(int y, const TChartRange& range) {
  return static_cast<long double>(203 - y) / range.Scale + range.Min;
}

// Both bounds are exclusive, leaving four whole pixels each way: u = 100 accepts x from 99 to 102.
bool CursorHits(int x, int y, long double u, long double v) {
  return std::ceil(u - 2) < x && x < std::ceil(u + 3) && std::ceil(v - 2) < y &&
         y < std::ceil(v + 3);
}

int StadiumFill(const TMatchRecord& m) {
  const int stadium = m.Stadium;
  if (stadium == 0) return 0;
  // Both divisions truncate: 45678 / 60 = 761, then 761 / 10 = 76.
  return m.Attendance / stadium / 10;
}

}  // namespace zardi
