#include "site/collect.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace zardi::site {

namespace {

int32_t SeasonBefore(int32_t season) {
  return season == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max()
                                                       : season - 1;
}

// The low 8 bits of a value, as a byte field of the record keeps it.
int8_t SignedByte(int64_t v) { return static_cast<int8_t>(static_cast<uint8_t>(v & 0xFF)); }
uint8_t UnsignedByte(int64_t v) { return static_cast<uint8_t>(v & 0xFF); }

}  // namespace

CollectOutcome CollectSitePages(const SiteContext& site, const CollectIds& ids,
                                TScrapeStaging& staging, const std::function<void(int)>& progress) {
  TScrapeStaging work = staging;
  CollectOutcome outcome;
  int position = 0;
  auto step = [&] {
    position += 10;
    if (progress) progress(position);
  };
  // One page into `work`; false, with the failure kept, when it did not come.
  PageOutcome got;
  auto read = [&](ClubSide side, SitePageKind kind, int32_t clubId, int32_t season, int filled) {
    got = FetchSitePage(site, work, side, kind, clubId, season, filled);
    if (got.failure) outcome.failure = got.failure;
    return !got.failure;
  };
  constexpr ClubSide own = ClubSide::Own;
  constexpr ClubSide opponent = ClubSide::Opponent;

  if (progress) progress(position);
  if (!read(own, SitePageKind::LeagueRatings, ids.ownClubId, ids.season, 0)) return outcome;
  step();
  if (!read(own, SitePageKind::ClubTournament, ids.ownClubId, ids.season, 0)) return outcome;
  step();
  if (!read(own, SitePageKind::ClubBase, ids.ownClubId, ids.season, 0)) return outcome;
  step();
  if (!read(own, SitePageKind::ClubGames, ids.ownClubId, ids.season, 0)) return outcome;
  if (got.fillCount < 5) {
    // The season before supplies the older games; the last home game comes from it only when
    // this season has none yet.
    const bool homeGameThisSeason = got.homeGameFound;
    const TScrapeStaging thisSeason = work;
    if (!read(own, SitePageKind::ClubGames, ids.ownClubId, SeasonBefore(ids.season),
              got.fillCount)) {
      return outcome;
    }
    if (homeGameThisSeason) {
      work.LastHomeResult = thisSeason.LastHomeResult;
      work.LastHomePressing = thisSeason.LastHomePressing;
      work.LastHomeFormation = thisSeason.LastHomeFormation;
    }
  }
  step();
  if (!read(opponent, SitePageKind::ClubTournament, ids.opponentId, ids.season, 0)) {
    return outcome;
  }
  step();
  if (!read(opponent, SitePageKind::ClubBase, ids.opponentId, ids.season, 0)) return outcome;
  step();
  staging = work;
  return outcome;
}

void StoreStagingInRecord(const TScrapeStaging& s, TMatchRecord& m) {
  m.OwnPlace = s.OwnPlace;
  m.OpponentPlace = s.OpponentPlace;
  const auto length = static_cast<std::size_t>(
      std::find(s.OpponentName, s.OpponentName + kStagingNameMaxChars, '\0') - s.OpponentName);
  std::memcpy(m.OpponentName, s.OpponentName, length);
  m.OpponentName[length] = '\0';
  m.OwnSS14 = s.OwnSS14;
  m.OpponentSS14 = s.OpponentSS14;
  m.OwnSZ17 = s.OwnSZ17;
  m.OpponentSZ17 = s.OpponentSZ17;
  m.LeagueSS14 = s.LeagueSS14;
  m.LastHomeResult = SignedByte(int64_t{s.LastHomeResult} - 1);
  m.LastHomePressing = SignedByte(int64_t{s.LastHomePressing} - 1);
  m.LastHomeFormation = SignedByte(int64_t{s.LastHomeFormation} - 1);
  for (int k = 0; k < 5; ++k) {
    m.RecentGames[k].AtHome = s.LastFive[k].Venue == 1 ? 1 : 0;
    m.RecentGames[k].GoalsFor = s.LastFive[k].GoalsFor;
    m.RecentGames[k].GoalsAgainst = s.LastFive[k].GoalsAgainst;
  }
  m.OpponentSuccess =
      SignedByte(16 * int64_t{s.OpponentDivision} + int64_t{s.OpponentDivisionPlace} - 17);
  m.Stadium = UnsignedByte(int64_t{s.StadiumSeats} / 1000);
  m.Marketing = SignedByte(s.Marketing);
  m.FanClub = SignedByte(s.FanClub);
  m.GuestFanClub = SignedByte(s.GuestFanClub);
}

}  // namespace zardi::site
