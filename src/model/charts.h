#pragma once

#include <array>

#include "season/season.h"

namespace zardi {

// One match as the two price charts plot it.
struct TChartPoint {
  double Kf49 = 0;    // the forecast without the price (K4) and the constant (K9)
  double Income = 0;  // price times actual attendance
  double SpectatorsPerKf49 = 0;
  double Price = 0;
};

using TChartPoints = std::array<TChartPoint, kMatchSlots>;

// Minimum, maximum and pixels per unit of one plotted quantity.
struct TChartRange {
  double Min = 0;
  double Max = 0;
  double Scale = 1;
};

// Of the four quantities, in the order the emptiness of their ranges is checked.
struct TChartRanges {
  TChartRange Kf49;
  TChartRange Price;
  TChartRange Income;
  TChartRange SpectatorsPerKf49;
};

// The point of stored match i. A match whose K4 or K9 is 0 has a КФ49 of 0, and one whose КФ49
// is 0 has 0 spectators per КФ49: such a match is not drawn, and nothing divides by zero.
TChartPoint ChartPointOf(const Season& season, int i);

// Every point entry cleared, then those of the stored matches computed.
void ComputeChartPoints(const Season& season, TChartPoints& points);

// The ranges of the stored matches' points: each starts at match 1's value, then a larger value
// widens the maximum and a smaller one that is not 0 the minimum (a 0 of match 1 stays the
// minimum). Skipped matches count too. The scales are left as they are.
void WidenChartRanges(const TChartPoints& points, int matchCount, TChartRanges& ranges);

// False when one of the four ranges is empty; otherwise sets every scale to 200 / (max - min).
bool ScaleChartRanges(TChartRanges& ranges);

// Where a value lands: across from the left edge, or up from the bottom edge at 200.
long double PixelAcross(double value, const TChartRange& range);
long double PixelUp(double value, const TChartRange& range);

// The value under a cursor pixel, as the readouts show it.
long double ValueAcross(int x, const TChartRange& range);
long double ValueUp(int y, const TChartRange& range);

// Whether the cursor at (x, y) is on the circle of a point placed at (u, v).
bool CursorHits(int x, int y, long double u, long double v);

// Attendance / stadium / 10 in whole numbers: the percentage of seats taken; 0 without a stadium.
int StadiumFill(const TMatchRecord& m);

}  // namespace zardi
