#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace zardi {

struct ParseCommandOptions {
  std::string kind;  // LeagueRatings, ClubTournament, ClubBase or ClubGames
  int side = 0;      // 1 the own club, 2 the opponent
  int32_t club = 0;  // the club id of the page
  int fill = 0;      // entries of LastFive already filled
  bool skipIntertoto = false;
  std::optional<std::string> stagingPath;  // the record to start from, JSON
  std::string pagePath;                    // the page as the site served it, Windows-1251
};

// Scrapes one saved site page as the collect command would (the page text made of its bytes,
// one parser, starting from the staging record given or an empty one) and prints the staging
// record as JSON with the new "FillCount". A mistake in the options or a file that cannot be
// read is told on `err`, and nothing is printed on `out`; returns the exit code.
int RunParseCommand(const ParseCommandOptions& options, std::ostream& out, std::ostream& err);

}  // namespace zardi
