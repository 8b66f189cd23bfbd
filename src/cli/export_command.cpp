/*
 * Builds the whole season as one CSV text in memory and hands it on only when complete. Each row
 * is gathered as plain cell strings; quoting and commas are added when the row is joined. Header
 * and data cells match by position alone, 62 in each row, so a column added or moved in one list
 * needs the same change in the other.
 */
#include "cli/export_command.h"

#include <ostream>
#include <string_view>
#include <vector>

#include "cli/output_file.h"
#include "cli/season_loading.h"
#include "model/forecast.h"
#include "text/convert.h"

namespace zardi {
namespace {

// Quotes inside the text are doubled before it is wrapped, so a "b", c becomes "a ""b"", c".
std::string Field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// A spreadsheet takes a cell that begins with one of these for a formula (a name such as
// "=HYPERLINK(...)" would run as one when the file is opened); the apostrophe makes it text and is
// not shown. Only the texts get it: a number such as -1 stays a number.
std::string TextCell(const std::string& text) {
  // Only the first character decides, and the apostrophe goes in before Field quotes the cell:
  // =A,1 ends up as "'=A,1".
  if (!text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos) {
    return "'" + text;
  }
  return text;
}

// The comma goes before each cell but the first, so an empty last cell still keeps its column.
void Row(std::string& csv, const std::vector<std::string>& cells) {
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) csv += ',';
    csv += Field(cells[i]);
  }
  csv += "\r\n";
}

std::string Real(long double v) { return FloatToStr(v, '.'); }

}  // namespace

std::string SeasonCsv(const Season& season) {
  std::vector<std::string> header = {"Match",          "OwnPlace",        "OwnSS14",
                                     "OwnSZ17",        "OpponentName",    "OpponentPlace",
                                     "OpponentSS14",   "OpponentSZ17",    "LeagueSS14",
                                     "LastHomeResult", "LastHomePressing"};
  for (int j = 1; j <= 5; ++j) {
    const std::string n = std::to_string(j);
    header.insert(header.end(),
                  {"Game" + n + "AtHome", "Game" + n + "GoalsFor", "Game" + n + "GoalsAgainst"});
  }
  header.insert(header.end(), {"Weather", "Price", "Tournament", "OpponentSuccess", "Stadium",
                               "LastHomeFormation", "Marketing", "FanClub", "GuestFanClub",
                               "Status", "FairPlayCount", "Attendance", "Skip"});
  for (int k = 1; k <= 21; ++k) header.push_back("K" + std::to_string(k));
  header.insert(header.end(), {"Forecast", "Ratio"});

  std::string csv = "\xEF\xBB\xBF";
  Row(csv, header);
  // The second bound caps the rows at kMatchSlots if the stored count is larger; a count of zero
  // leaves just the header row.
  for (int i = 0; i < season.Header.MatchCount && i < kMatchSlots; ++i) {
    const TMatchRecord& m = season.Matches[static_cast<size_t>(i)];
    const TCoefficientRow& k = season.Coefficients[static_cast<size_t>(i)];
    std::vector<std::string> cells = {IntToStr(i + 1),
                                      IntToStr(m.OwnPlace),
                                      Real(m.OwnSS14),
                                      Real(m.OwnSZ17),
                                      TextCell(TextOf(m.OpponentName)),
                                      IntToStr(m.OpponentPlace),
                                      Real(m.OpponentSS14),
                                      Real(m.OpponentSZ17),
                                      Real(m.LeagueSS14),
                                      IntToStr(m.LastHomeResult),
                                      IntToStr(m.LastHomePressing)};
    // The header names five games of three columns each, so RecentGames must yield five entries or
    // every later column shifts.
    for (const TRecentGame& g : m.RecentGames) {
      cells.insert(cells.end(),
                   {IntToStr(g.AtHome), IntToStr(g.GoalsFor), IntToStr(g.GoalsAgainst)});
    }
    cells.insert(
        cells.end(),
        {IntToStr(m.Weather), IntToStr(m.Price), IntToStr(m.Tournament),
         IntToStr(m.OpponentSuccess), IntToStr(m.Stadium), IntToStr(m.LastHomeFormation),
         IntToStr(m.Marketing), IntToStr(m.FanClub), IntToStr(m.GuestFanClub), IntToStr(m.Status),
         IntToStr(m.FairPlayCount), IntToStr(m.Attendance), IntToStr(m.Skip)});
    // Element 0 holds the forecast, so K1 starts at index 1 and the forecast follows K21.
    for (int n = 1; n <= 21; ++n) cells.push_back(Real(k[static_cast<size_t>(n)]));
    cells.push_back(Real(k[0]));
    // A forecast below 1, such as 0.5 or 0, gives an empty cell, which keeps a zero forecast away
    // from AttendanceRatio.
    cells.push_back(k[0] >= 1 ? Real(AttendanceRatio(m.Attendance, k[0])) : std::string());
    Row(csv, cells);
  }
  return csv;
}

int RunExportCommand(const std::string& path, const std::optional<std::string>& output,
                     std::ostream& out, std::ostream& err) {
  Season season;
  if (!LoadSeasonAsAtStartUp(path, season, err)) return 1;
  const std::string csv = SeasonCsv(season);
  return WriteCommandOutput(path, output.value_or(kStandardOutput), csv, "the export", out, err)
             ? 0
             : 1;
}

}  // namespace zardi
