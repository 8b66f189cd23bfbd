/*
 * Loads a season, recalculating matches through the load callback before the final pass over the
 * whole season.
 */
#include "support/loaded_season.h"

#include <gtest/gtest.h>

#include "model/forecast.h"
#include "season/season_file.h"

namespace zardi::test {

Season LoadedTestSeason(const std::string& dataFolder, const char* name) {
  Season season;
  season.SeasonPath = dataFolder + "/" + name;
  LoadNotifications notify;
  notify.RecordRead = [&season](int i) { RecalcMatch(season, i); };
  // ASSERT_EQ cannot be used in a function that returns a value, so the steps below run even after
  // a failed load.
  EXPECT_EQ(LoadSeason(season, notify), LoadResult::Loaded) << name;
  ApplyConstantAndForecastAll(season);
  return season;
}

}  // namespace zardi::test
