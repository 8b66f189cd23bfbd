/*
 * Loads a season for the command-line tools and turns each kind of load failure into one line on
 * the error stream, with the path made printable first.
 */
#include "cli/season_loading.h"

#include <ostream>

#include "cli/printable.h"
#include "model/forecast.h"
#include "season/season_file.h"

namespace zardi {

bool LoadSeasonAsAtStartUp(const std::string& path, Season& season, std::ostream& err) {
  season.SeasonPath = path;
  LoadNotifications notify;
  // Must be set before LoadSeason runs: the forecasts computed at the end multiply the
  // coefficients this callback stores.
  notify.RecordRead = [&season](int i) { RecalcMatch(season, i); };
  std::string reason;
  switch (LoadSeason(season, notify, &reason)) {
    case LoadResult::NotOpened:
      err << "zardi-ticket: cannot open season file '" << Printable(path) << "': " << reason
          << "\n";
      return false;
    case LoadResult::FormatError:
      err << "zardi-ticket: '" << Printable(path) << "' is not a season file: " << reason << "\n";
      return false;
    case LoadResult::Loaded:
      break;
  }
  ApplyConstantAndForecastAll(season);
  return true;
}

}  // namespace zardi
