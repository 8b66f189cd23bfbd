#include "site/collect.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

namespace zardi {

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
  constexpr ClubSide own = ClubSide::Own;
  constexpr ClubSide opponent = ClubSide::Opponent;
  const SitePage steps[] = {
      {own, SitePageKind::LeagueRatings, ids.ownClubId, ids.season},
      {own, SitePageKind::ClubTournament, ids.ownClubId, ids.season},
      {own, SitePageKind::ClubBase, ids.ownClubId, ids.season},
      {own, SitePageKind::ClubGames, ids.ownClubId, ids.season},
      {opponent, SitePageKind::ClubTournament, ids.opponentId, ids.season},
      {opponent, SitePageKind::ClubBase, ids.opponentId, ids.season},
  };
  constexpr std::size_t kSteps = std::size(steps);

  TScrapeStaging work = staging;
  CollectOutcome outcome;
  int position = 0;
  if (progress) progress(position);

  // The wait is the network's: every page up to the first one that has no address is asked for
  // at once. They are parsed afterwards in the order above, so that the record ends as if they
  // had come one after another.
  std::vector<PlannedPage> planned;
  std::vector<PageRequest> requests;
  for (const SitePage& page : steps) {
    planned.push_back(PlanSitePage(site, page));
    if (!planned.back().failure && requests.size() + 1 == planned.size()) {
      requests.push_back(planned.back().request);
    }
  }
  std::vector<PageResponse> responses;
  if (!requests.empty()) responses = site.source->FetchAll(requests);

  for (std::size_t i = 0; i < kSteps; ++i) {
    const SitePage& page = steps[i];
    PageOutcome got;
    if (planned[i].failure) {
      got.failure = planned[i].failure;
    } else if (i >= responses.size()) {
      // A source stops early only after a page that did not come, which ended the loop before.
      got.failure = PageFailure{PageTitle(page.kind, page.clubId, page.season),
                                planned[i].request.url, "источник страниц не отдал страницу"};
    } else {
      got = ParseSitePageResponse(site, page, responses[i], work, 0);
    }
    if (got.failure) {
      outcome.failure = got.failure;
      return outcome;
    }
    if (page.kind == SitePageKind::ClubGames && got.fillCount < 5) {
      // The season before supplies the older games; the last home game comes from it only when
      // this season has none yet.
      const bool homeGameThisSeason = got.homeGameFound;
      const TScrapeStaging thisSeason = work;
      const PageOutcome before =
          FetchSitePage(site, work, own, SitePageKind::ClubGames, page.clubId,
                        SeasonBefore(page.season), got.fillCount);
      if (before.failure) {
        outcome.failure = before.failure;
        return outcome;
      }
      if (homeGameThisSeason) {
        work.LastHomeResult = thisSeason.LastHomeResult;
        work.LastHomePressing = thisSeason.LastHomePressing;
        work.LastHomeFormation = thisSeason.LastHomeFormation;
      }
    }
    position += 10;
    if (progress) progress(position);
  }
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

}  // namespace zardi
