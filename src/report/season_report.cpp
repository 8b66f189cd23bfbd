#include "report/season_report.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "report/tournament_short_names.h"
#include "text/convert.h"
#include "text/cp1251.h"

namespace zardi {
namespace {

// The fixed texts, in UTF-8 here and converted once. The Latin letters in "Cоперник" and in the
// underlined "c" of the last line are as the reports managers already keep have them.
constexpr std::string_view kHead =
    "<meta http-equiv='Content-Language' content='ru'> <meta http-equiv='Content-Type' "
    "content='text/html; charset=windows-1251'> Команда: ";
constexpr std::string_view kConstant = " <br>Константа: ";
constexpr std::string_view kTableHead =
    "<br> <br> <table border=1 bordercolor='#000000'> <tr bgcolor='#C0C0C0'> <td> № </td> "
    "<td>\x43оперник</td> <td align='center'>турнир</td> <td align='center'>Цена</td> "
    "<td align='center'>Прогноз(посещ.)</td> <td align='center'>Итог(посещ.)</td> "
    "<td align='center'>Коефф.</td> </tr> ";
constexpr std::string_view kTableEnd = " </table>";
constexpr std::string_view kAverage = " <br>Ср.Коефф.: <b>";
constexpr std::string_view kCount = "</b>  (<b>";
constexpr std::string_view kTail = "</b> матчей <u>\x63</u> учетом 120%)";

constexpr std::string_view kGreen = "<b> <font color='#006400'> ";
constexpr std::string_view kRed = "<b> <font color='#FF0000'> ";

// A stored name up to its terminator, as its bytes; only the characters HTML would read as
// markup change, and a line break is written as a character reference so that the report stays
// one line.
void AppendStoredName(std::string& out, const char* buffer, size_t size) {
  const size_t length = strnlen(buffer, size);
  for (size_t i = 0; i < length; ++i) {
    switch (buffer[i]) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '\n':
        out += "&#10;";
        break;
      case '\r':
        out += "&#13;";
        break;
      default:
        out += buffer[i];
        break;
    }
  }
}

std::string TournamentCell(int tournament) {
  if (tournament < 0 || tournament >= kTournamentCount) return "?";
  return Utf8ToCp1251(TournamentShortNames()[static_cast<size_t>(tournament)]);
}

struct Mean {
  double sum = 0;
  int count = 0;
};

// The report keeps to double precision throughout, unlike the window's ratio, so at a whole
// number of thousandths the two may differ by one.
std::string RatioCell(const TMatchRecord& m, double forecast, char sep, Mean& mean) {
  // No forecast yet (or none that means anything): no ratio to show or to count.
  if (!(forecast >= 1.0)) return "-";
  const double thousandths = std::floor(static_cast<double>(m.Attendance) / forecast * 1000.0);
  const double ratio = thousandths * 0.001;
  if (m.Attendance != 0) {
    mean.sum += ratio;
    ++mean.count;
  }
  std::string cell;
  const bool underlined = m.Tournament != 0;
  if (underlined) cell += "<u> ";
  std::string_view mark;
  if (thousandths >= 1101) {
    mark = kGreen;
  } else if (thousandths <= 900) {
    mark = kRed;
  }
  cell += mark;
  cell += FloatToStr(ratio, sep);
  if (!mark.empty()) cell += "</b> ";
  if (underlined) cell += "</u> ";
  return cell;
}

void AppendCell(std::string& out, const std::string& content) {
  out += "<td align='center'> ";
  out += content;
  out += " </td> ";
}

void AppendRow(std::string& out, const Season& season, int i, char sep, Mean& mean) {
  const TMatchRecord& m = season.Matches[static_cast<size_t>(i)];
  const double forecast = season.Coefficients[static_cast<size_t>(i)][0];
  out += "<tr> ";
  AppendCell(out, IntToStr(i + 1));
  std::string name;
  AppendStoredName(name, m.OpponentName, sizeof m.OpponentName);
  AppendCell(out, name);
  AppendCell(out, TournamentCell(m.Tournament));
  AppendCell(out, IntToStr(m.Price));
  AppendCell(out, FloatToStr(std::floor(forecast), sep));
  AppendCell(out, IntToStr(m.Attendance));
  AppendCell(out, RatioCell(m, forecast, sep, mean));
  out += "</tr> ";
}

}  // namespace

std::string BuildSeasonReport(const Season& season, char decimalSeparator) {
  const TSeasonHeader& h = season.Header;
  std::string out = Utf8ToCp1251(kHead);
  AppendStoredName(out, h.TeamName, sizeof h.TeamName);
  out += Utf8ToCp1251(kConstant);
  out += IntToStr(h.Constant);
  out += Utf8ToCp1251(kTableHead);

  Mean mean;
  // A count the loader would refuse still reads no record beyond the table.
  const int count = std::min(h.MatchCount, kMatchSlots);
  for (int i = 0; i < count; ++i) {
    if (season.Matches[static_cast<size_t>(i)].Skip != 0) continue;
    AppendRow(out, season, i, decimalSeparator, mean);
  }

  out += Utf8ToCp1251(kTableEnd);
  out += Utf8ToCp1251(kAverage);
  double average = 0;
  if (mean.count > 0) average = std::floor(mean.sum * 100000 / mean.count) * 0.00001;
  out += FloatToStr(average, decimalSeparator);
  out += Utf8ToCp1251(kCount);
  out += IntToStr(mean.count);
  out += Utf8ToCp1251(kTail);
  return out;
}

}  // namespace zardi
