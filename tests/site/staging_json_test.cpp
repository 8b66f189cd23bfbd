/*
 * Checks the staging record's JSON printer and reader against fixed expectations and against each
 * other. The tests fill records from Stale(), whose fields are all non-zero, so a field that is
 * dropped, swapped or overwritten shows up. Whole records are compared by printing both sides with
 * All(), which leans on the printer; the first test therefore pins its keys and several values
 * independently.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "pages.h"
#include "site/staging_json.h"

namespace zardi {
namespace {

using testing::All;
using testing::Stale;

TEST(StagingJson, EveryFieldUnderItsNameInTheRecordsOrder) {
  // ordered_json keeps the keys as printed; plain nlohmann::json would sort them and hide a wrong
  // order.
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(StagingToJson(Stale(), 3));
  std::vector<std::string> keys;
  for (const auto& [key, value] : j.items()) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{
                "LastFive", "OpponentDivision", "OpponentDivisionPlace", "StadiumSeats",
                "Marketing", "FanClub", "GuestFanClub", "OwnPlace", "OpponentPlace", "OpponentName",
                "OwnSS14", "OpponentSS14", "OwnSZ17", "OpponentSZ17", "LeagueSS14",
                "LastHomeResult", "LastHomePressing", "LastHomeFormation", "FillCount"}));
  // Stale() gives game k the values {7, 70 + k, 80 + k}, so index 1 holds 71 and 81.
  EXPECT_EQ(j["LastFive"][1].dump(), R"({"Venue":7,"GoalsFor":71,"GoalsAgainst":81})");
  EXPECT_EQ(j["OpponentName"], "Прежний");
  EXPECT_EQ(j["OpponentSZ17"], 1.25);
  // The count comes from the second argument of StagingToJson, not from the record.
  EXPECT_EQ(j["FillCount"], 3);
}

TEST(StagingJson, WhatIsPrintedReadsBack) {
  TScrapeStaging read;
  std::string reason;
  ASSERT_TRUE(StagingFromJson(StagingToJson(Stale(), 4), read, reason)) << reason;
  EXPECT_EQ(All(read), All(Stale()));
  // Left out is zero.
  ASSERT_TRUE(StagingFromJson(R"({"FanClub": 3, "LastFive": [{}, {"Venue": 1}, {}, {}, {}]})", read,
                              reason));
  // The record still held Stale()'s values before the second read, so equality here proves that
  // absent fields are cleared, not kept.
  TScrapeStaging expected;
  expected.FanClub = 3;
  expected.LastFive[1].Venue = 1;
  EXPECT_EQ(All(read), All(expected));
}

TEST(StagingJson, AnythingElseIsRefusedAndChangesNothing) {
  // The number cases sit one past each end of the 32-bit range (2147483647 and -2147483648), and
  // the long name has 50 characters, one over the limit.
  struct Case {
    const char* json;
    const char* reason;
  } const cases[] = {
      {"{", "not JSON"},
      {"[1]", "not a JSON object"},
      {R"({"Stadium": 1})", "unknown field 'Stadium'"},
      {R"({"FanClub": 1.5})", "FanClub must be a whole number"},
      {R"({"OwnPlace": 2147483648})", "OwnPlace does not fit 32 bits"},
      {R"({"OwnPlace": -2147483649})", "OwnPlace does not fit 32 bits"},
      {R"({"OwnSS14": "93.5"})", "OwnSS14 must be a number"},
      {R"({"LastFive": [{}, {}]})", "LastFive must be a list of five games"},
      {R"({"LastFive": [{}, {}, 3, {}, {}]})", "LastFive[2] must be an object"},
      {R"({"LastFive": [{}, {"Home": 1}, {}, {}, {}]})", "LastFive[1] has an unknown field 'Home'"},
      {R"({"LastFive": [{}, {}, {}, {}, {"GoalsFor": "2"}]})",
       "LastFive[4].GoalsFor must be a whole number"},
      {R"({"OpponentName": 5})", "OpponentName must be a text"},
      {R"({"OpponentName": "Торпедо 中"})",
       "OpponentName has a character that Windows-1251 cannot hold"},
      {R"({"OpponentName": "12345678901234567890123456789012345678901234567890"})",
       "OpponentName must be at most 49 characters without a zero character"},
      {R"({"FillCount": "x"})", "FillCount must be a whole number"},
  };
  for (const Case& c : cases) {
    // A fresh record for each case keeps one case's damage from showing up in the next.
    TScrapeStaging s = Stale();
    std::string reason;
    EXPECT_FALSE(StagingFromJson(c.json, s, reason)) << c.json;
    EXPECT_EQ(reason, c.reason) << c.json;
    EXPECT_EQ(All(s), All(Stale())) << c.json;
  }
}

}  // namespace
}  // namespace zardi
