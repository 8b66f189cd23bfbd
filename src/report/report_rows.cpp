#include "report/report_rows.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "report/tournament_short_names.h"
#include "text/convert.h"
#include "text/cp1251.h"

namespace zardi {
namespace {

// A stored name up to its terminator.
std::string StoredName(const char* buffer, size_t size) {
  return std::string(buffer, strnlen(buffer, size));
}

std::string TournamentText(int tournament) {
  if (tournament < 0 || tournament >= kTournamentCount) return "?";
  return Utf8ToCp1251(TournamentShortNames()[static_cast<size_t>(tournament)]);
}

struct Mean {
  double sum = 0;
  int count = 0;
};

// The report keeps to double precision throughout, unlike the window's ratio, so at a whole
// number of thousandths the two may differ by one.
ReportCell RatioCell(const TMatchRecord& m, double forecast, char sep, Mean& mean) {
  // No forecast yet (or none that means anything): no ratio to show or to count.
  if (!(forecast >= 1.0)) return {"-"};
  const double thousandths = std::floor(static_cast<double>(m.Attendance) / forecast * 1000.0);
  const double ratio = thousandths * 0.001;
  if (m.Attendance != 0) {
    mean.sum += ratio;
    ++mean.count;
  }
  ReportCell cell{FloatToStr(ratio, sep)};
  cell.underline = m.Tournament != 0;
  if (thousandths >= 1101) {
    cell.mark = RatioMark::High;
  } else if (thousandths <= 900) {
    cell.mark = RatioMark::Low;
  }
  return cell;
}

ReportRow RowOf(const Season& season, int i, char sep, Mean& mean) {
  const TMatchRecord& m = season.Matches[static_cast<size_t>(i)];
  const double forecast = season.Coefficients[static_cast<size_t>(i)][0];
  return {{ReportCell{IntToStr(i + 1)},
           {StoredName(m.OpponentName, sizeof m.OpponentName)},
           {TournamentText(m.Tournament)},
           {IntToStr(m.Price)},
           {FloatToStr(std::floor(forecast), sep)},
           {IntToStr(m.Attendance)},
           RatioCell(m, forecast, sep, mean)}};
}

}  // namespace

ReportRows SeasonReportRows(const Season& season, char decimalSeparator) {
  const TSeasonHeader& h = season.Header;
  ReportRows report;
  report.teamName = StoredName(h.TeamName, sizeof h.TeamName);
  report.constant = IntToStr(h.Constant);

  Mean mean;
  // A count the loader would refuse still reads no record beyond the table.
  const int count = std::min(h.MatchCount, kMatchSlots);
  for (int i = 0; i < count; ++i) {
    if (season.Matches[static_cast<size_t>(i)].Skip != 0) continue;
    report.rows.push_back(RowOf(season, i, decimalSeparator, mean));
  }

  double average = 0;
  if (mean.count > 0) average = std::floor(mean.sum * 100000 / mean.count) * 0.00001;
  report.mean = FloatToStr(average, decimalSeparator);
  report.counted = IntToStr(mean.count);
  return report;
}

}  // namespace zardi
