#pragma once

#include <cstddef>
#include <cstdint>

namespace zardi {

// One of the club's recent games as its games page lists it.
struct TScrapedGame {
  int32_t Venue = 0;  // 1 home, 2 away, 0 not read
  int32_t GoalsFor = 0;
  int32_t GoalsAgainst = 0;
};

inline constexpr std::size_t kStagingNameSize = 50;
// The name a tournament page gives the opponent is cut to this many characters.
inline constexpr std::size_t kStagingNameMaxChars = 39;

// Everything the site pages deliver, between the pages and the match record. It lives for the
// whole run and is never cleared: what a collection does not reach keeps what the one before
// left in it.
struct TScrapeStaging {
  TScrapedGame LastFive[5] = {};  // newest first
  int32_t OpponentDivision = 0;
  int32_t OpponentDivisionPlace = 0;  // 1..16
  int32_t StadiumSeats = 0;
  int32_t Marketing = 0;
  int32_t FanClub = 0;
  int32_t GuestFanClub = 0;
  int32_t OwnPlace = 0;                      // by СС-14 in the championship
  int32_t OpponentPlace = 0;                 // by СС-14 in the championship
  char OpponentName[kStagingNameSize] = {};  // Windows-1251, zero-terminated
  double OwnSS14 = 0.0;
  double OpponentSS14 = 0.0;
  double OwnSZ17 = 0.0;
  double OpponentSZ17 = 0.0;
  double LeagueSS14 = 0.0;
  int32_t LastHomeResult = 0;     // TGameRow::Result of the last home game
  int32_t LastHomePressing = 0;   // TGameRow::Pressing of it
  int32_t LastHomeFormation = 0;  // TGameRow::Formation of it
};

// One row of a games page, oldest game first on the page.
struct TGameRow {
  int32_t Venue = 0;      // 1 "Д" home, 2 "Г" away, else 0
  int32_t Result = 0;     // 1 win, 2 draw, 3 defeat
  int32_t Formation = 0;  // 1..15 in the formation list, 16 any other
  int32_t Pressing = 0;   // 1 "ж", 2 "п", 3 "н", 4 "б", 5 "ч", else 0
  int32_t GoalsFor = 0;
  int32_t GoalsAgainst = 0;
  int32_t TournamentMark = 0;  // 3 for the Intertoto cup ("КИ..."), else 0
};

// The most rows of one games page that are read.
inline constexpr int kMaxGameRows = 70;

}  // namespace zardi
