#include "cli/forecast_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli.h"
#include "model/forecast.h"

namespace zardi {
namespace {

const std::string kSample = std::string(ZARDI_TEST_DATA) + "/sample.kom";

nlohmann::json ForecastJson(const std::string& path) {
  std::ostringstream out, err;
  EXPECT_EQ(RunForecastCommand(path, true, out, err), 0) << err.str();
  return nlohmann::json::parse(out.str());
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
  std::ifstream in(kSample, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const int32_t fp = 198;
  bytes.replace(71 + 188, 4, reinterpret_cast<const char*>(&fp), 4);
  const std::string path = ::testing::TempDir() + "zardi-fp198.kom";
  std::ofstream(path, std::ios::binary) << bytes;
  const nlohmann::json doc = ForecastJson(path);
  EXPECT_EQ(doc["matches"][0]["Forecast"].get<double>(), 0.0);
  EXPECT_TRUE(doc["matches"][0]["RatioThousandths"].is_null());
  EXPECT_FALSE(doc["matches"][1]["RatioThousandths"].is_null());
}

TEST(ForecastCommand, TableShowsOneLinePerMatch) {
  std::ostringstream out, err;
  ASSERT_EQ(RunForecastCommand(kSample, false, out, err), 0);
  const std::string text = out.str();
  EXPECT_NE(text.find("Спартак-Зарди"), std::string::npos);
  EXPECT_NE(text.find("Зенит (пропуск)"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 7);
}

TEST(ForecastCommand, UnreadableOrBadFilesExitWithOne) {
  const std::string bad = ::testing::TempDir() + "zardi-bad.kom";
  std::ofstream(bad, std::ios::binary) << std::string(71, '\0');  // season 0
  for (const std::string& path : {std::string("/nonexistent/season.kom"), bad}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunForecastCommand(path, true, out, err), 1) << path;
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find(path), std::string::npos);
  }
}

TEST(Cli, SubcommandsAndHelp) {
  std::ostringstream out, err;
  char prog[] = "zardi-ticket", help[] = "--help", bogus[] = "bogus";
  char* none[] = {prog};
  EXPECT_FALSE(RunCli(1, none, out, err).handled);
  char* withHelp[] = {prog, help};
  EXPECT_EQ(RunCli(2, withHelp, out, err).exitCode, 0);
  EXPECT_NE(out.str().find("forecast"), std::string::npos);
  char* unknown[] = {prog, bogus};
  EXPECT_NE(RunCli(2, unknown, out, err).exitCode, 0);
}

}  // namespace
}  // namespace zardi
