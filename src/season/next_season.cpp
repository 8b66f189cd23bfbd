#include "season/next_season.h"

#include <algorithm>

#include "season/season_file.h"

namespace zardi {

TSeasonHeader NextSeasonHeader(const TSeasonHeader& header) {
  TSeasonHeader next = header;
  next.Season = std::clamp(header.Season + 1, kSeasonMin, kSeasonMax);
  return next;
}

void StartNextSeason(Season& season, const TSeasonHeader& header) {
  const int count = std::clamp(season.Header.MatchCount, 1, kMaxMatches);
  const TMatchRecord first = MatchAfter(season.Matches[static_cast<size_t>(count - 1)]);
  season.Header = header;
  season.Header.MatchCount = 1;
  // Nothing of the season before may come back as a match added later.
  season.Matches = {};
  season.Matches[0] = first;
  season.ResetCoefficients();
}

}  // namespace zardi
