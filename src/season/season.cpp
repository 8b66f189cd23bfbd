/*
 * Builds and resets the in-memory season and converts its fixed text buffers. MatchAfter clears a
 * record and hands it to NewMatchFrom, which copies the lasting figures of the match before and
 * blanks the rest, so the new match fails IsComplete until its opponent's strength is entered.
 * StoreText and TextOf carry names into and out of the buffers.
 */
#include "season/season.h"

#include <algorithm>
#include <cstring>

#include "text/cp1251.h"

namespace zardi {

// Coefficients start out as 0.0, so a new season needs this reset to get its starting values.
Season::Season() { ResetCoefficients(); }

void Season::ResetCoefficients() {
  for (auto& row : Coefficients) {
    row.fill(1.0);
    row[3] = 1.32;
  }
}

bool IsComplete(const TMatchRecord& record) {
  return record.OwnSS14 != 0.0 && record.OpponentSS14 != 0.0 && record.LeagueSS14 != 0.0;
}

TMatchRecord NewMatchFrom(const TMatchRecord& previous, const TMatchRecord& slot) {
  TMatchRecord m = slot;
  m.OwnPlace = previous.OwnPlace;
  m.OwnSS14 = previous.OwnSS14;
  m.OwnSZ17 = previous.OwnSZ17;
  StoreText(m.OpponentName, "");
  m.OpponentPlace = previous.OpponentPlace;
  m.OpponentSS14 = 0.0;
  m.OpponentSZ17 = 0.0;
  m.LeagueSS14 = previous.LeagueSS14;
  m.LastHomeResult = 1;
  m.LastHomePressing = previous.LastHomePressing;
  for (TRecentGame& g : m.RecentGames) {
    g.AtHome = 0;
    g.GoalsFor = 0;
    g.GoalsAgainst = 0;
  }
  m.Weather = 0;
  m.Price = 10;
  m.Tournament = 0;
  m.OpponentSuccess = previous.OpponentSuccess;
  m.Stadium = previous.Stadium;
  m.LastHomeFormation = previous.LastHomeFormation;
  m.Marketing = previous.Marketing;
  m.FanClub = previous.FanClub;
  m.GuestFanClub = 0;
  m.Status = previous.Status;
  m.FairPlayCount = previous.FairPlayCount;
  // Not played yet: no attendance is known, and 0 is what the report takes for that.
  m.Attendance = 0;
  m.Skip = 0;
  return m;
}

TMatchRecord MatchAfter(const TMatchRecord& last) {
  TMatchRecord cleared;
  // NewMatchFrom keeps the bytes no field uses, so they must be zeroed here too.
  std::memset(&cleared, 0, sizeof cleared);
  return NewMatchFrom(last, cleared);
}

std::string TextOf(const char* buffer, size_t size) {
  // A buffer without a terminator is taken whole, since find then returns its end.
  const size_t len = static_cast<size_t>(std::find(buffer, buffer + size, '\0') - buffer);
  return Cp1251ToUtf8(std::string_view(buffer, len));
}

void StoreText(char* buffer, size_t size, const std::string& utf8) {
  std::string bytes = Utf8ToCp1251(utf8);
  // One byte stays free for the terminator, so size must be at least 1: 50 bytes hold 49.
  if (bytes.size() > size - 1) bytes.resize(size - 1);
  std::memcpy(buffer, bytes.data(), bytes.size());
  buffer[bytes.size()] = '\0';
}

}  // namespace zardi
