#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zardi {

// The record layouts below are the layouts of the season file, byte for byte; the file code
// copies records whole, which is only right on a little-endian machine.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "season files are little-endian; this build assumes a little-endian machine"
#endif

constexpr int kMaxMatches = 48;
// One record beyond the last usable one: loading clears OpponentSS14 of the record after the
// last stored match, which must exist even for a full season.
constexpr int kMatchSlots = 50;
constexpr int kTeamNameSize = 50;
constexpr int kOpponentNameSize = 56;
constexpr int kNameMaxChars = 49;

struct TSeasonHeader {
  char TeamName[kTeamNameSize] = {};
  int32_t Division = 0;
  int32_t MatchCount = 1;
  int32_t Season = 23;
  uint8_t SkipIntertoto = 1;
  int32_t TeamId = 520;
  int32_t Constant = 1000;
};

struct TRecentGame {
  int32_t AtHome;
  int32_t GoalsFor;
  int32_t GoalsAgainst;
};

struct TMatchRecord {
  int32_t OwnPlace;
  uint8_t Unused4[4];
  double OwnSS14;
  double OwnSZ17;
  char OpponentName[kOpponentNameSize];
  int32_t OpponentPlace;
  uint8_t Unused84[4];
  double OpponentSS14;
  double OpponentSZ17;
  double LeagueSS14;
  int8_t LastHomeResult;
  int8_t LastHomePressing;
  uint8_t Unused114[2];
  TRecentGame RecentGames[5];
  int8_t Weather;
  int8_t Price;
  int8_t Tournament;
  int8_t OpponentSuccess;
  uint8_t Stadium;
  int8_t LastHomeFormation;
  int8_t Marketing;
  int8_t FanClub;
  int8_t GuestFanClub;
  int8_t Status;
  uint8_t Unused186[2];
  int32_t FairPlayCount;
  int32_t Attendance;
  uint8_t Skip;
  uint8_t Unused197[3];
};

static_assert(sizeof(TRecentGame) == 12);
static_assert(offsetof(TRecentGame, GoalsFor) == 4);
static_assert(offsetof(TRecentGame, GoalsAgainst) == 8);
static_assert(sizeof(TMatchRecord) == 200);
static_assert(offsetof(TMatchRecord, OwnPlace) == 0);
static_assert(offsetof(TMatchRecord, Unused4) == 4);
static_assert(offsetof(TMatchRecord, OwnSS14) == 8);
static_assert(offsetof(TMatchRecord, OwnSZ17) == 16);
static_assert(offsetof(TMatchRecord, OpponentName) == 24);
static_assert(offsetof(TMatchRecord, OpponentPlace) == 80);
static_assert(offsetof(TMatchRecord, Unused84) == 84);
static_assert(offsetof(TMatchRecord, OpponentSS14) == 88);
static_assert(offsetof(TMatchRecord, OpponentSZ17) == 96);
static_assert(offsetof(TMatchRecord, LeagueSS14) == 104);
static_assert(offsetof(TMatchRecord, LastHomeResult) == 112);
static_assert(offsetof(TMatchRecord, LastHomePressing) == 113);
static_assert(offsetof(TMatchRecord, Unused114) == 114);
static_assert(offsetof(TMatchRecord, RecentGames) == 116);
static_assert(offsetof(TMatchRecord, Weather) == 176);
static_assert(offsetof(TMatchRecord, Price) == 177);
static_assert(offsetof(TMatchRecord, Tournament) == 178);
static_assert(offsetof(TMatchRecord, OpponentSuccess) == 179);
static_assert(offsetof(TMatchRecord, Stadium) == 180);
static_assert(offsetof(TMatchRecord, LastHomeFormation) == 181);
static_assert(offsetof(TMatchRecord, Marketing) == 182);
static_assert(offsetof(TMatchRecord, FanClub) == 183);
static_assert(offsetof(TMatchRecord, GuestFanClub) == 184);
static_assert(offsetof(TMatchRecord, Status) == 185);
static_assert(offsetof(TMatchRecord, Unused186) == 186);
static_assert(offsetof(TMatchRecord, FairPlayCount) == 188);
static_assert(offsetof(TMatchRecord, Attendance) == 192);
static_assert(offsetof(TMatchRecord, Skip) == 196);
static_assert(offsetof(TMatchRecord, Unused197) == 197);

// Slot 0 the forecast, slots 1..21 K1..K21, 22..24 never read.
constexpr int kCoefficientSlots = 25;

// The attendance maximum of a stadium of `stadium` thousand seats, as the game counts it.
constexpr int AttendanceMaximumAt(int stadium) { return stadium * 1200; }
using TCoefficientRow = std::array<double, kCoefficientSlots>;

// The one season of a run: owned by the main window, handed to the core by reference.
struct Season {
  TSeasonHeader Header;
  std::array<TMatchRecord, kMatchSlots> Matches{};
  std::array<TCoefficientRow, kMatchSlots> Coefficients{};
  // Growable: a path is never cut, whatever its length (UTF-8).
  std::string SeasonPath;
  std::string MemoPath;

  Season();
  // Every slot 1.0, then K3 (weather) 1.32 in every row: the state at start-up.
  void ResetCoefficients();
};

// A match counts as complete once its three strength figures are entered.
bool IsComplete(const TMatchRecord& record);

// The match that follows `previous`, in the record `slot`: the own club's figures, the league, the
// ground, the marketing and the status carry over; the opponent's name and strength, the result
// of the last home match, the five games, the weather, the price (10), the tournament and the
// guest fan club start afresh; the attendance is the stadium's maximum. The bytes of `slot` that
// no field uses, the opponent name's tail among them, are kept as every edit keeps them.
TMatchRecord NewMatchFrom(const TMatchRecord& previous, const TMatchRecord& slot);

// The match "Добавить" adds after `last`: NewMatchFrom in a cleared record, so that nothing of a
// match once stored in that slot (a season loaded earlier) comes back with it.
TMatchRecord MatchAfter(const TMatchRecord& last);

// Text fields live in fixed zero-terminated Windows-1251 buffers; these convert to and from the
// program's UTF-8. Storing writes the terminator and leaves the bytes after it as they were, so
// unused bytes survive an edit of the name.
std::string TextOf(const char* buffer, size_t size);
void StoreText(char* buffer, size_t size, const std::string& utf8);

template <size_t N>
std::string TextOf(const char (&buffer)[N]) {
  return TextOf(buffer, N);
}
template <size_t N>
void StoreText(char (&buffer)[N], const std::string& utf8) {
  StoreText(buffer, N, utf8);
}

}  // namespace zardi
