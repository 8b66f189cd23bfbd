/*
 * Runs the advise and export commands against one fixture season and compares what they print or
 * write with the advice functions called directly. The tests load the season with the same loader
 * the window uses, so an expected value comes from the library and the actual one from JSON, a
 * text table or CSV read back by a small parser. The price and export tests call command functions
 * directly, while the stadium tests go through the whole command line. Match numbers in arguments
 * and output count from 1, indexes into the season from 0.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "advice/advice_text.h"
#include "advice/price_advice.h"
#include "advice/stadium_advice.h"
#include "cli/advise_command.h"
#include "cli/export_command.h"
#include "cli/season_loading.h"
#include "run_core_cli.h"
#include "season/season_file.h"
#include "support/temp_dir.h"

namespace zardi {
namespace {

// Twelve matches, the fourth of them skipped: hence 11 matches that count, 13 CSV rows with the
// heading, and 12 as the last match number in the tests below.
const std::string kSeason12 = std::string(ZARDI_TEST_DATA) + "/season12.kom";

struct CommandRun {
  // Neither 0 nor 1, the two results the tests expect, so a run that never set it cannot pass for
  // one.
  int code = -1;
  std::string out, err;
};

// An empty `match` leaves the choice to the command, which then takes the season's last match. The
// decimal separator is fixed to a comma, so the result does not depend on the machine's locale.
CommandRun Advise(const std::string& path, std::optional<int> match, bool json) {
  std::ostringstream out, err;
  CommandRun r;
  r.code = RunAdviseCommand(path, match, json, ',', out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

// The command answers for the season as the window loads it: the same sweep as the adviser of
// the window, for the last match unless told otherwise.
TEST(AdviseCommand, JsonHoldsTheSweepOfTheChosenMatch) {
  Season season;
  std::ostringstream ignored;
  ASSERT_TRUE(LoadSeasonAsAtStartUp(kSeason12, season, ignored));
  for (const std::optional<int> match : {std::optional<int>(), std::optional<int>(5)}) {
    const CommandRun r = Advise(kSeason12, match, true);
    ASSERT_EQ(r.code, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    // Without a number the last match, 12, is expected, which is index 11 for the adviser; with 5
    // it is index 4.
    const int n = match.value_or(12);
    const PriceAdvice expected = AdvisePrice(season, n - 1);
    EXPECT_EQ(j["match"], n);
    // Whole prices from 10 to 99, so entry i is the price 10 + i and entry 89 is 99.
    ASSERT_EQ(j["prices"].size(), 90u);
    EXPECT_EQ(j["prices"][0]["price"], 10);
    EXPECT_EQ(j["prices"][89]["price"], 99);
    for (size_t i = 0; i < 90; ++i) {
      EXPECT_EQ(j["prices"][i]["forecast"], expected.prices[i].shown);
      EXPECT_EQ(j["prices"][i]["income"], j["prices"][i]["price"].get<long long>() *
                                              j["prices"][i]["attendance"].get<long long>());
    }
    EXPECT_EQ(j["best_price"], expected.bestPrice);
    EXPECT_TRUE(j["sellout_price"].is_null());
    EXPECT_EQ(j["calibration"]["constant"], 8790);
    // The twelve matches less the skipped fourth, whichever match is asked about.
    EXPECT_EQ(j["calibration"]["used_matches"], 11);
  }
}

TEST(AdviseCommand, RefusesAMatchTheSeasonDoesNotHoldAndAFileThatIsNone) {
  // The neighbours of the valid range on both sides, and a negative number.
  for (int n : {0, 13, -1}) {
    const CommandRun r = Advise(kSeason12, n, false);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("1 to 12"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  testing::TempDir dir;
  const CommandRun missing = Advise(dir.File("none.kom"), std::nullopt, false);
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.err.find("none.kom"), std::string::npos);
}

// Needs the ordered kind of JSON: plain `nlohmann::json` sorts its keys by name, and the order in
// which the command wrote them would be lost.
std::vector<std::string> KeysOf(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

// The shape a script reads, key order included, through the command line as typed. Every match
// of this season was played at 40 thousand, the club's stadium: there the sizer's best prices are
// the price adviser's, match by match, the skipped fourth left out.
TEST(AdviseStadium, JsonHasEverySizeInTheShapeScriptsRead) {
  Season season;
  std::ostringstream ignored;
  ASSERT_TRUE(LoadSeasonAsAtStartUp(kSeason12, season, ignored));
  const testing::CoreOutcome r =
      testing::RunCoreCliWith({"advise", kSeason12, "--stadium", "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto j = nlohmann::ordered_json::parse(r.out);
  EXPECT_EQ(KeysOf(j), (std::vector<std::string>{"current_stadium", "current_season_income",
                                                 "best_stadium", "best_season_income", "sizes"}));
  // Indexes from 0, with 3 left out for the skipped fourth match. Positions in `best_prices`
  // follow this list, not the season: position 3 belongs to index 4, the fifth match.
  const std::vector<int> counted{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11};
  const nlohmann::ordered_json& sizes = j["sizes"];
  ASSERT_EQ(sizes.size(), 191u);
  // Starts below zero so that a first size with no income is still taken. The strict comparison in
  // the loop keeps the smallest stadium when several earn the same.
  long long most = -1;
  int mostAt = 0;
  for (size_t n = 0; n < sizes.size(); ++n) {
    const nlohmann::ordered_json& size = sizes[n];
    EXPECT_EQ(KeysOf(size), (std::vector<std::string>{"stadium", "season_income", "best_prices"}));
    EXPECT_EQ(size["stadium"], 10 + static_cast<int>(n));
    ASSERT_EQ(size["best_prices"].size(), counted.size());
    if (size["season_income"].get<long long>() > most) {
      most = size["season_income"];
      mostAt = size["stadium"];
    }
  }
  // Sizes start at 10 and go up by one, so entry 30 is the stadium of 40.
  const nlohmann::ordered_json& at40 = sizes[30];
  long long sum = 0;
  for (size_t k = 0; k < counted.size(); ++k) {
    const PriceAdvice own = AdvisePrice(season, counted[k]);
    EXPECT_EQ(at40["best_prices"][k], own.bestPrice) << "match " << counted[k] + 1;
    sum += own.bestIncome;
  }
  EXPECT_EQ(at40["season_income"], sum);
  EXPECT_EQ(j["current_stadium"], 40);
  EXPECT_EQ(j["current_season_income"], sum);
  EXPECT_EQ(j["best_stadium"], mostAt);
  EXPECT_EQ(j["best_season_income"], most);
  // If 40 were also the best, the current and best fields would hold the same values, and a mix-up
  // between them would go unnoticed.
  EXPECT_NE(mostAt, 40) << "a season whose best is elsewhere shows more";
}

// Every tenth size and the best one in its place, then the answer in the window's words.
TEST(AdviseStadium, TableShowsEveryTenthSizeAndTheBestThenTheAnswer) {
  Season season;
  std::ostringstream ignored;
  ASSERT_TRUE(LoadSeasonAsAtStartUp(kSeason12, season, ignored));
  const StadiumAdvice advice = SizeStadium(season);
  // A best size that is itself a multiple of ten would get no row of its own, and the line count
  // below would be one too high.
  ASSERT_NE(advice.bestStadium % 10, 0) << "the fixture's best size lies between two tens";
  const testing::CoreOutcome r = testing::RunCoreCliWith({"advise", kSeason12, "--stadium"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::istringstream lines(r.out);
  std::string line;
  std::vector<std::string> all;
  while (std::getline(lines, line)) all.push_back(line);
  // The title, one more line above the rows, twenty tens from 10 to 200, the best size, and the
  // answer.
  ASSERT_EQ(all.size(), 1u + 1u + 20u + 1u + 1u) << r.out;
  EXPECT_EQ(all.front(), "Доход за сезон по 11 матчам в счёт при каждом стадионе");
  EXPECT_EQ(all.back(), BestStadiumText(advice));
  std::vector<int> shown;
  // Skips the two lines at the top and the answer at the bottom, leaving the 21 rows of sizes.
  for (size_t n = 2; n + 1 < all.size(); ++n) {
    std::istringstream row(all[n]);
    int stadium = 0;
    std::string thousand;
    long long income = 0;
    // Extraction splits at blanks: the size, one word that is dropped, then the income. An income
    // printed with blanks between its thousands would be read only up to the first of them.
    row >> stadium >> thousand >> income;
    EXPECT_EQ(income, advice.sizes[static_cast<size_t>(stadium - 10)].seasonIncome) << all[n];
    EXPECT_EQ(all[n].find("больше всего") != std::string::npos, stadium == advice.bestStadium)
        << all[n];
    shown.push_back(stadium);
  }
  std::vector<int> expected;
  for (int s = 10; s <= 200; s += 10) {
    // Puts the best size just before the next ten: 47, say, would go in before 50. Both bounds are
    // strict, so a multiple of ten is not listed twice.
    if (advice.bestStadium > s - 10 && advice.bestStadium < s)
      expected.push_back(advice.bestStadium);
    expected.push_back(s);
  }
  EXPECT_EQ(shown, expected);
}

TEST(AdviseStadium, AnUnreadableFileOrAMatchNumberIsRefusedInOneLine) {
  testing::TempDir dir;
  const std::string bad = dir.File("bad.kom");
  testing::WriteBytes(bad, "no season");
  const struct {
    std::initializer_list<std::string> args;
    std::string says;
  } cases[] = {
      {{"advise", dir.File("none.kom"), "--stadium", "--json"}, "none.kom"},
      {{"advise", bad, "--stadium"}, "bad.kom"},
      {{"advise", kSeason12, "--stadium", "--match", "3"}, "--match"},
  };
  for (const auto& c : cases) {
    const testing::CoreOutcome r = testing::RunCoreCliWith(c.args);
    EXPECT_EQ(r.exitCode, 1) << c.says;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // The first line break must be the last character. An empty text would pass this too, since
    // both sides then equal `npos`; the check before it rules that out.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
  }
}

// RFC 4180, as a spreadsheet reads it: quoted fields with doubled quotes, CRLF rows.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
  // Begins with one open row. A cell is stored at a comma or a CRLF, so the text has to end its
  // last row with CRLF for the last cell to be kept.
  std::vector<std::vector<std::string>> rows(1);
  std::string cell;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Must be tried before the closing quote, or a doubled quote would end the field. `"a""b"`
      // gives a, then one quote for the pair, then b.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        cell += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cell += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().push_back(cell);
      cell.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      rows.back().push_back(cell);
      cell.clear();
      rows.emplace_back();
      ++i;
    } else {
      cell += c;
    }
  }
  // The CRLF after the last row has already opened another, which is empty and not a match.
  if (rows.back().empty()) rows.pop_back();
  return rows;
}

TEST(ExportCommand, EveryMatchIsOneRowThatASpreadsheetReadsBack) {
  Season season;
  std::ostringstream ignored;
  ASSERT_TRUE(LoadSeasonAsAtStartUp(kSeason12, season, ignored));
  // The comma and the quotes make this name unreadable without proper quoting. `Matches[1]` is row
  // 2 of the file, because row 0 holds the headings.
  StoreText(season.Matches[1].OpponentName, "Торпедо, \"Москва\"");
  const std::string csv = SeasonCsv(season);
  ASSERT_EQ(csv.compare(0, 3, "\xEF\xBB\xBF"), 0) << "UTF-8 behind a byte-order mark";
  const auto rows = ParseCsv(csv.substr(3));
  ASSERT_EQ(rows.size(), 13u);
  const std::vector<std::string>& header = rows[0];
  EXPECT_EQ(header.size(), 62u);
  EXPECT_EQ(header[4], "OpponentName");
  EXPECT_EQ(header[39], "K1");
  EXPECT_EQ(header[60], "Forecast");
  EXPECT_EQ(header[61], "Ratio");
  for (const auto& row : rows) EXPECT_EQ(row.size(), header.size());
  EXPECT_EQ(rows[2][4], "Торпедо, \"Москва\"");
  EXPECT_EQ(rows[1][0], "1");
  EXPECT_EQ(rows[1][2], "93.57");
  EXPECT_EQ(rows[1][61], "0.755");
  // The skipped match is exported too, marked.
  EXPECT_EQ(rows[4][38], "1");
}

// A name the site or the user gave that a spreadsheet would take for a formula reads back as the
// name with an apostrophe before it, which the spreadsheet keeps as text; the numbers beside it,
// negative ones too, stay numbers.
TEST(ExportCommand, ANameThatLooksLikeAFormulaIsExportedAsText) {
  Season season;
  std::ostringstream ignored;
  ASSERT_TRUE(LoadSeasonAsAtStartUp(kSeason12, season, ignored));
  // The first six begin with a character that can start a formula or, like the tab and the
  // carriage return, lead into one. The last three must stay as they are: a hyphen or an equals
  // sign inside a name, and an empty name.
  const std::string names[] = {"=HYPERLINK(\"http://x.example\")",
                               "+7",
                               "-1+2",
                               "@SUM(A1:A9)",
                               "\tTab",
                               "\rReturn",
                               "Торпедо-ЗИЛ",
                               "A=B",
                               ""};
  for (std::size_t i = 0; i < std::size(names); ++i) {
    StoreText(season.Matches[i].OpponentName, names[i]);
  }
  season.Matches[0].LastHomeResult = -1;
  season.Matches[0].OwnPlace = -3;
  const auto rows = ParseCsv(SeasonCsv(season).substr(3));
  ASSERT_GE(rows.size(), std::size(names) + 1);
  for (std::size_t i = 0; i < std::size(names); ++i) {
    const bool formula = i < 6;
    EXPECT_EQ(rows[i + 1][4], (formula ? "'" : "") + names[i]) << i;
  }
  EXPECT_EQ(rows[1][1], "-3");
  EXPECT_EQ(rows[1][9], "-1");
  EXPECT_EQ(rows[1][2], "93.57");
}

TEST(ExportCommand, WritesTheFileWholeOrSaysWhyNot) {
  testing::TempDir dir;
  std::ostringstream out, err;
  ASSERT_EQ(RunExportCommand(kSeason12, dir.File("season.csv"), out, err), 0) << err.str();
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(ParseCsv(testing::ReadBytes(dir.File("season.csv")).substr(3)).size(), 13u);
  std::ostringstream out2, err2;
  // The folder `no/such` does not exist, so the file cannot be created; the message has to name
  // it.
  EXPECT_EQ(RunExportCommand(kSeason12, dir.File("no/such/folder.csv"), out2, err2), 1);
  EXPECT_NE(err2.str().find("folder.csv"), std::string::npos);
}

}  // namespace
}  // namespace zardi
