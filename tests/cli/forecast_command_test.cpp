/*
 * Checks the forecast command by calling RunForecastCommand directly with string streams, in its
 * JSON and its table form. Expected values are literals for the sample season, results of model
 * functions such as ForecastProduct, or, for the table, the JSON of the same file. Tests that need
 * an unusual season load the sample, change it in memory and write it to a temporary folder with
 * SeasonFileBytes, so the command still reads a real file and the sample stays as it is.
 */
#include "cli/forecast_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "model/forecast.h"
#include "season/season_file.h"
#include "support/temp_dir.h"
#include "text/convert.h"
#include "text/utf8.h"

namespace zardi {
namespace {

const std::string kSample = std::string(ZARDI_TEST_DATA) + "/sample.kom";

// Uses EXPECT because ASSERT works only in functions returning void. If the command fails and
// prints nothing, the parse that follows throws, which ends the test as a failure.
nlohmann::json ForecastJson(const std::string& path) {
  std::ostringstream out, err;
  EXPECT_EQ(RunForecastCommand(path, true, ',', out, err), 0) << err.str();
  return nlohmann::json::parse(out.str());
}

// SeasonPath has to be set before LoadSeason, which gets no other hint of what to read. Each
// caller receives a Season of its own to change.
Season LoadSample() {
  Season season;
  season.SeasonPath = kSample;
  EXPECT_EQ(LoadSeason(season), LoadResult::Loaded);
  return season;
}

// The line break that ends the text adds no empty last line, so nine finished lines give nine
// entries.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Splits at runs of white space, so a name with a space in it becomes several words; callers
// therefore count columns from the end of the line.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

TEST(ForecastCommand, JsonHasTheHeaderAndEveryStoredMatch) {
  const nlohmann::json doc = ForecastJson(kSample);
  const auto& h = doc.at("header");
  EXPECT_EQ(h.at("TeamName"), "Спартак-Зарди");
  EXPECT_EQ(h.at("TeamId"), 520);
  EXPECT_EQ(h.at("Division"), 1);
  EXPECT_EQ(h.at("Season"), 41);
  EXPECT_EQ(h.at("SkipIntertoto"), 1);
  EXPECT_EQ(h.at("MatchCount"), 7);
  EXPECT_EQ(h.at("Constant"), 2500);

  const auto& matches = doc.at("matches");
  ASSERT_EQ(matches.size(), 7u);
  const auto& first = matches[0];
  EXPECT_EQ(first.at("number"), 1);
  EXPECT_EQ(first.at("OpponentName"), "Динамо");
  EXPECT_EQ(first.at("OwnSS14").get<double>(), 93.57);
  EXPECT_EQ(first.at("Stadium"), 40);
  EXPECT_EQ(first.at("RecentGames").size(), 5u);
  EXPECT_EQ(first.at("RecentGames")[2].at("GoalsAgainst"), 3);
  EXPECT_EQ(matches[3].at("Skip"), 1);

  for (const auto& m : matches) {
    const auto& k = m.at("K");
    ASSERT_EQ(k.size(), 21u);
    EXPECT_EQ(k[2].get<double>(), 1.32);    // K3
    EXPECT_EQ(k[5].get<double>(), 1.0);     // K6 is never computed
    EXPECT_EQ(k[8].get<double>(), 2500.0);  // K9 is the constant
    // The row counts from 1 while the JSON array counts from 0: k[0] is K1 and goes to row[1],
    // k[20] goes to row[21]. row[0] stays 0.
    TCoefficientRow row{};
    for (int i = 0; i < 21; ++i)
      row[static_cast<size_t>(i) + 1] = k[static_cast<size_t>(i)].get<double>();
    // Doubles survive the text form bit for bit.
    EXPECT_EQ(m.at("Forecast").get<double>(), ForecastProduct(row));
    const double ratio = m.at("RatioThousandths").get<double>();
    EXPECT_EQ(ratio, static_cast<double>(RatioThousandths(m.at("Attendance").get<int>(),
                                                          m.at("Forecast").get<double>())));
  }
  EXPECT_EQ(matches[6].at("RatioThousandths").get<double>(), 0.0);  // no attendance yet
}

TEST(ForecastCommand, RatioIsNullBelowAForecastOfOne) {
  // Same season with a fair-play count of 198 in the first match: its forecast is 0.
  Season season = LoadSample();
  season.Matches[0].FairPlayCount = 198;
  testing::TempDir dir;
  const std::string path = dir.File("fp198.kom");
  testing::WriteBytes(path, SeasonFileBytes(season));
  const nlohmann::json doc = ForecastJson(path);
  EXPECT_EQ(doc["matches"][0]["Forecast"].get<double>(), 0.0);
  EXPECT_TRUE(doc["matches"][0]["RatioThousandths"].is_null());
  // The second match was not changed and shows that null belongs to the one match, not to the
  // whole document.
  EXPECT_FALSE(doc["matches"][1]["RatioThousandths"].is_null());
}

TEST(ForecastCommand, TableShowsOneLinePerMatch) {
  std::ostringstream out, err;
  ASSERT_EQ(RunForecastCommand(kSample, false, ',', out, err), 0);
  const std::string text = out.str();
  EXPECT_NE(text.find("Спартак-Зарди"), std::string::npos);
  EXPECT_NE(text.find("Зенит (пропуск)"), std::string::npos);
  // Two lines stand above the rows of the seven matches, nine line breaks in all.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 7);
}

// A constant at the top of its range makes forecasts of a dozen digits, and names may hold
// control characters: every row still has its seven columns apart, lined up, on one line, and
// nothing reaches the terminal raw. The numbers use the separator the caller gives.
TEST(ForecastCommand, TableColumnsStayApartWhateverTheyHold) {
  Season season = LoadSample();
  season.Header.Constant = 2147483647;
  StoreText(season.Header.TeamName, "Спартак\r\x1b[2J");
  StoreText(season.Matches[1].OpponentName, "Ди\tна\nмо\x1b[31m");
  season.Matches[2].OpponentName[0] = '\x98';  // the code page's one hole, a C1 control
  testing::TempDir dir;
  const std::string path = dir.File("huge.kom");
  testing::WriteBytes(path, SeasonFileBytes(season));
  // The JSON of the same file supplies the numbers the table rows are compared with.
  const nlohmann::json doc = ForecastJson(path);

  for (const char separator : {',', '.'}) {
    SCOPED_TRACE(std::string("separator ") + separator);
    std::ostringstream out, err;
    ASSERT_EQ(RunForecastCommand(path, false, separator, out, err), 0) << err.str();
    const std::string text = out.str();
    // The unsigned type matters: as signed chars, the bytes of Cyrillic letters would be negative
    // and fail the comparison with 0x20.
    for (const unsigned char c : text) EXPECT_TRUE(c >= 0x20 || c == '\n') << int(c);
    EXPECT_EQ(text.find("\xC2\x98"), std::string::npos);
    EXPECT_NE(text.find("Спартак\\r\\x1B[2J (id 520)"), std::string::npos) << text;
    EXPECT_NE(text.find("Ди\\tна\\nмо\\x1B[31m"), std::string::npos) << text;
    EXPECT_NE(text.find("\\u0098"), std::string::npos) << text;

    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 2u + 7u) << text;
    for (size_t i = 2; i < lines.size(); ++i) {
      // The last column is right-aligned, so lined-up columns make lines of one length.
      EXPECT_EQ(utf8::Length(lines[i]), utf8::Length(lines[1])) << lines[i];
      const auto& m = doc["matches"][i - 2];
      const double forecast = m["Forecast"].get<double>();
      // Makes sure the changed constant really gives wide numbers; with small ones the columns
      // would stay apart anyway and the test would show nothing.
      ASSERT_GT(forecast, 1e9);
      const std::vector<std::string> words = Words(lines[i]);
      ASSERT_GE(words.size(), 7u) << lines[i];
      // The last five words are price, stadium, attendance, forecast and ratio. The forecast is
      // expected cut down to a whole number, not rounded.
      const std::vector<std::string> tail(words.end() - 5, words.end());
      const std::vector<std::string> expected{
          IntToStr(m["Price"].get<int>()), IntToStr(m["Stadium"].get<int>()),
          IntToStr(m["Attendance"].get<int>()),
          FloatToStr(std::floor(static_cast<long double>(forecast)), separator),
          FloatToStr(AttendanceRatio(m["Attendance"].get<int>(), forecast), separator)};
      EXPECT_EQ(tail, expected) << lines[i];
      EXPECT_EQ(words[0], IntToStr(static_cast<long long>(i) - 1));
    }
  }
}

// Looks at the last word of the first match's row. That ratio must have a fractional part, or no
// separator would be printed at all.
TEST(ForecastCommand, RatiosUseTheGivenDecimalSeparator) {
  for (const char separator : {',', '.'}) {
    std::ostringstream out, err;
    ASSERT_EQ(RunForecastCommand(kSample, false, separator, out, err), 0);
    const std::vector<std::string> first = Words(Lines(out.str())[2]);
    const std::string ratio = first.back();
    EXPECT_NE(ratio.find(separator), std::string::npos) << ratio;
    EXPECT_EQ(ratio.find(separator == ',' ? '.' : ','), std::string::npos) << ratio;
  }
}

TEST(ForecastCommand, UnreadableOrBadFilesExitWithOne) {
  testing::TempDir dir;
  const std::string bad = dir.File("bad.kom");
  testing::WriteBytes(bad, std::string(71, '\0'));  // season 0
  // u8string returns std::string up to C++17; from C++20 it returns another type, and this list
  // would no longer compile.
  for (const std::string& path : {(dir.path() / "missing.kom").u8string(), bad}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunForecastCommand(path, true, ',', out, err), 1) << path;
    // A failed command leaves the output empty, so a reader of the JSON never gets half a
    // document.
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find(path), std::string::npos);
  }
}

}  // namespace
}  // namespace zardi
