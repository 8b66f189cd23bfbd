// The report's bytes against files written by hand from the report's rules: the fixed texts with
// their Latin letters and the numero sign, the rows with their gaps, the marks of the ratio cell,
// the mean and its count; and the rows the page is written from.
#include "report/season_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/forecast.h"
#include "report/tournament_short_names.h"
#include "season/season_file.h"
#include "support/loaded_season.h"
#include "support/temp_dir.h"
#include "text/cp1251.h"

namespace zardi {
namespace {

std::string Expected(const std::string& name) {
  return testing::ReadBytes(std::string(ZARDI_TEST_DATA) + "/report/" + name);
}

struct Match {
  const char* opponent;
  int tournament;
  int price;
  double forecast;
  int attendance;
  bool skip = false;
};

Season SeasonOf(const char* team, int constant, const std::vector<Match>& matches) {
  Season s;
  StoreText(s.Header.TeamName, team);
  s.Header.Constant = constant;
  s.Header.MatchCount = static_cast<int32_t>(matches.size());
  for (size_t i = 0; i < matches.size(); ++i) {
    TMatchRecord& m = s.Matches[i];
    StoreText(m.OpponentName, matches[i].opponent);
    m.Tournament = static_cast<int8_t>(matches[i].tournament);
    m.Price = static_cast<int8_t>(matches[i].price);
    m.Attendance = matches[i].attendance;
    m.Skip = matches[i].skip ? 1 : 0;
    s.Coefficients[i][0] = matches[i].forecast;
  }
  // Whatever lies beyond the stored matches is never read.
  for (size_t i = matches.size(); i < kMatchSlots; ++i) {
    StoreText(s.Matches[i].OpponentName, "не матч");
    s.Coefficients[i][0] = 1000;
    s.Matches[i].Attendance = 5000;
  }
  return s;
}

// 1,09 plain; a cup match with 0,95, underlined only in its ratio; a skipped match leaving a gap;
// a match without attendance yet: 0 in red, not counted. Mean (1,09 + 0,95) / 2 of two.
Season RealLookingSeason() {
  return SeasonOf("Торпедо & Ко", 2500,
                  {{"Динамо", 0, 25, 8250.0, 9000},
                   {"Спартак", 1, 30, 15000.0, 14250},
                   {"Локомотив", 0, 20, 12000.0, 11000, true},
                   {"Сокол <М> & Ко", 7, 40, 17321.84, 0}});
}

TEST(SeasonReport, MatchesTheHandWrittenReports) {
  const struct {
    const char* file;
    Season season;
    char separator;
  } cases[] = {
      {"all_skipped.htm",
       SeasonOf("Ротор", 1000,
                {{"Динамо", 0, 25, 8250.0, 9000, true}, {"Спартак", 1, 30, 15000.0, 0, true}}),
       ','},
      {"season.htm", RealLookingSeason(), ','},
      {"season_point.htm", RealLookingSeason(), '.'},
      // Thresholds 900, 901, 1100, 1101 thousandths; 10010 / 10000 taken in double is just below
      // 1,001; tournaments outside the list; no forecast yet (below 1); a price as stored. The
      // mean of the six counted, 7,003 / 6, is cut to 1,16716, not rounded.
      {"thresholds.htm",
       SeasonOf("Ротор", 1000,
                {{"Динамо", 0, 10, 1000.0, 900},
                 {"Динамо", 0, 11, 1000.0, 901},
                 {"Динамо", 0, 12, 1000.0, 1100},
                 {"Динамо", 0, 13, 1000.0, 1101},
                 {"Динамо", 0, 14, 10000.0, 10010},
                 {"Динамо", 28, 15, 1000.5, 2003},
                 {"Динамо", -3, -56, 0.0, 5000},
                 {"Динамо", 27, 99, 0.5, 0}}),
       ','},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(BuildSeasonReport(c.season, c.separator), Expected(c.file));
  }
}

// The season fixtures loaded as the program loads them at start-up (every match recalculated,
// the forecasts worked out), against the reports the program wrote of them before: a change to
// how the report is put together must not move a byte of it.
TEST(SeasonReport, TheFixtureSeasonsKeepTheirReports) {
  const struct {
    const char* season;
    char separator;
    const char* report;
  } cases[] = {
      {"first-run.kom", ',', "first-run.kom.htm"},
      {"sample.kom", ',', "sample.kom.htm"},
      {"season12.kom", ',', "season12.kom.htm"},
      {"season12.kom", '.', "season12.kom.point.htm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.season);
    Season season;
    season.SeasonPath = std::string(ZARDI_TEST_DATA) + "/" + c.season;
    LoadNotifications notify;
    notify.RecordRead = [&season](int i) { RecalcMatch(season, i); };
    ASSERT_EQ(LoadSeason(season, notify), LoadResult::Loaded);
    ApplyConstantAndForecastAll(season);
    EXPECT_EQ(BuildSeasonReport(season, c.separator), Expected(c.report));
  }
}

// Names are copied byte for byte: a byte that has no character in Windows-1251 stays itself, and
// only a line break is written another way, so that the report stays one line.
TEST(SeasonReport, NamesAreWrittenAsStored) {
  Season s = SeasonOf("x", 1, {{"y", 0, 10, 1000.0, 1000}});
  const std::string stored = std::string("a\x98\xff\"'\tb\nc\rd", 12);
  std::copy(stored.begin(), stored.end(), s.Matches[0].OpponentName);
  s.Matches[0].OpponentName[stored.size()] = '\0';
  const std::string report = BuildSeasonReport(s, ',');
  EXPECT_NE(report.find("<td align='center'> a\x98\xff\"'\tb&#10;c&#13;d </td>"), std::string::npos)
      << report;
  EXPECT_EQ(report.find('\n'), std::string::npos);
  EXPECT_EQ(report.find('\r'), std::string::npos);

  // A team name that fills its buffer with no terminator ends at the buffer.
  std::fill(std::begin(s.Header.TeamName), std::end(s.Header.TeamName), 'T');
  EXPECT_NE(BuildSeasonReport(s, ',').find(": " + std::string(kTeamNameSize, 'T') + " <br>"),
            std::string::npos);
}

// Every short name, typed again; only the first two hold a Latin letter, so a look-alike typed in
// by mistake elsewhere shows up.
TEST(SeasonReport, TournamentShortNames) {
  std::string joined;
  for (std::string_view name : TournamentShortNames()) {
    if (!joined.empty()) joined += '|';
    joined += name;
  }
  EXPECT_EQ(
      joined,
      "Ч\x43|К\x43|СК|ЛК|ЛЧ1к|ЛЧ2к|ЛЧ3к|ЛЧгр|ЛЧ8|ЛЧ4|ЛЧ2|ЛЧ-Ф|КВ1к|КВ2к|КВ3к|КВгр|КВ16|КВ8|КВ4|"
      "КВ2|КВ-Ф|КК64|КК32|КК16|КК8|КК4|КК2|КК-Ф");
  int index = 0;
  for (std::string_view name : TournamentShortNames()) {
    const std::string bytes = Utf8ToCp1251(name);
    EXPECT_TRUE(FitsCp1251(name)) << index;
    EXPECT_LE(bytes.size(), 4u) << index;
    int latin = 0;
    for (char c : bytes) latin += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    EXPECT_EQ(latin, index < 2 ? 1 : 0) << index;
    ++index;
  }
}

}  // namespace
}  // namespace zardi

namespace zardi {
namespace {

Season LoadedFixture(const char* name) { return test::LoadedTestSeason(ZARDI_TEST_DATA, name); }

// "number|opponent|...|ratio" in UTF-8, the ratio followed by its marks.
std::vector<std::string> Described(const ReportRows& report) {
  std::vector<std::string> out;
  for (const ReportRow& row : report.rows) {
    std::string line;
    for (const ReportCell& cell : row.cells) {
      if (!line.empty()) line += '|';
      line += Cp1251ToUtf8(cell.text);
      if (cell.mark == RatioMark::High) line += " high";
      if (cell.mark == RatioMark::Low) line += " low";
      if (cell.underline) line += " underlined";
    }
    out.push_back(line);
  }
  return out;
}

// The sample season: the skipped fourth match leaves a gap, the seventh has no attendance yet and
// shows 0 in red without counting; cups are underlined, the championship is not.
TEST(ReportRows, OfTheSampleSeason) {
  const ReportRows report = SeasonReportRows(LoadedFixture("sample.kom"), ',');
  EXPECT_EQ(Cp1251ToUtf8(report.teamName), "Спартак-Зарди");
  EXPECT_EQ(report.constant, "2500");
  EXPECT_EQ(Described(report), (std::vector<std::string>{
                                   "1|Динамо|Ч\x43|25|41383|31250|0,755 low",
                                   "2|Торпедо|К\x43|30|7126|22410|3,144 high underlined",
                                   "3|Локомотив|ЛЧгр|35|23776|28000|1,177 high underlined",
                                   "5|Крылья Советов|ЛК|20|1919|36000|18,75 high underlined",
                                   "6|Ротор|КК32|15|47052|39500|0,839 low underlined",
                                   "7|Алания|Ч\x43|28|8361|0|0 low",
                               }));
  EXPECT_EQ(report.mean, "4,933");
  EXPECT_EQ(report.counted, "5");
}

// What no fixture has: a plain ratio (a cup's underlined all the same), no forecast yet ("-",
// neither marked nor counted, whatever the tournament), a tournament outside the list ("?"); a
// name as stored, markup characters and all. Nothing counted gives a mean of 0 of 0.
TEST(ReportRows, PlainRatiosMissingForecastsAndUnknownTournaments) {
  const Season season = SeasonOf("Ротор", -7,
                                 {{"Динамо", 0, 25, 8250.0, 9000},
                                  {"Сокол <М>", 3, 30, 15000.0, 14250},
                                  {"Зенит", 5, 20, 0.5, 11000},
                                  {"Рубин", 28, 40, 1000.0, 1000, true},
                                  {"Амкар", 28, 40, 1000.0, 1000}});
  const ReportRows report = SeasonReportRows(season, '.');
  EXPECT_EQ(report.constant, "-7");
  EXPECT_EQ(Described(report), (std::vector<std::string>{
                                   "1|Динамо|Ч\x43|25|8250|9000|1.09",
                                   "2|Сокол <М>|ЛК|30|15000|14250|0.95 underlined",
                                   "3|Зенит|ЛЧ2к|20|0|11000|-",
                                   "5|Амкар|?|40|1000|1000|1 underlined",
                               }));
  EXPECT_EQ(report.mean, "1.01333");
  EXPECT_EQ(report.counted, "3");

  const ReportRows none = SeasonReportRows(
      SeasonOf("Ротор", 0, {{"Динамо", 0, 25, 8250.0, 0}, {"Зенит", 0, 20, 0.0, 11000}}), ',');
  EXPECT_EQ(none.mean, "0");
  EXPECT_EQ(none.counted, "0");
}

}  // namespace
}  // namespace zardi
