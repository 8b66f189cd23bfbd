/*
 * Makes the following season's file from an existing one: load, change in memory, serialise,
 * write; a failed load or write gives exit code 1.
 */
#include "cli/next_season_command.h"

#include "cli/output_file.h"
#include "cli/season_loading.h"
#include "season/next_season.h"
#include "season/season_file.h"

namespace zardi {

int RunNextSeasonCommand(const std::string& path, const std::string& output, bool force,
                         std::ostream& out, std::ostream& err) {
  Season season;
  if (!LoadSeasonAsAtStartUp(path, season, err)) return 1;
  // The new header is worked out from the old one before StartNextSeason runs.
  StartNextSeason(season, NextSeasonHeader(season.Header));
  return WriteNewCommandOutput(path, output, SeasonFileBytes(season), "the next season", force, out,
                               err)
             ? 0
             : 1;
}

}  // namespace zardi
