#include "site/collect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace zardi {

namespace {

int32_t SeasonBefore(int32_t season) {
  return season == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max()
                                                       : season - 1;
}

// The most an СС-14 or СЗ-17 figure can be, the league's mean too; the site's lie far below.
constexpr double kMostFigure = 1000;

// A figure as the message shows it: short, in the page's own notation, "1e+308" for a huge one.
std::string FigureText(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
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

  // Last season's games page, read after this season's games page only when that has fewer
  // than five games.
  const SitePage seasonBefore{own, SitePageKind::ClubGames, ids.ownClubId,
                              SeasonBefore(ids.season)};
  // The season before is parsed right after this season's page of its side and kind.
  const std::size_t gamesStep = static_cast<std::size_t>(
      std::find_if(std::begin(steps), std::end(steps),
                   [&](const SitePage& page) {
                     return page.side == seasonBefore.side && page.kind == seasonBefore.kind;
                   }) -
      std::begin(steps));

  TScrapeStaging work = staging;
  CollectOutcome outcome;
  int position = 0;
  if (progress) progress(position);

  // The wait is the network's: every page up to the first one that has no address is asked for
  // at once, and with them the season before, in case it is needed, so that a collection waits
  // one round trip. Each page is parsed as soon as it and every page before it have come, in
  // the order above with the season before right after the games page, so that the record ends
  // as if they had come one after another and the bar moves as they come.
  std::vector<PlannedPage> planned;
  std::size_t asked = 0;
  for (const SitePage& page : steps) {
    planned.push_back(PlanSitePage(site, page));
    if (!planned.back().failure && asked + 1 == planned.size()) ++asked;
  }
  std::vector<std::optional<PageResponse>> came(kSteps);
  std::size_t parsed = 0;
  // Whether the season before is needed: unknown until the games page has been parsed.
  enum class Need { Unknown, Yes, No } needSeasonBefore = Need::Unknown;
  std::optional<PageResponse> seasonBeforeCame;
  PageOutcome games;

  const auto finishStep = [&] {
    position += 10;
    if (progress) progress(position);
    ++parsed;
  };
  // The season before supplies the older games; the last home game comes from it only when this
  // season has none yet. Its failure is the collection's.
  const auto parseSeasonBefore = [&] {
    const bool homeGameThisSeason = games.homeGameFound;
    const TScrapeStaging thisSeason = work;
    const PageOutcome before =
        ParseSitePageResponse(site, seasonBefore, *seasonBeforeCame, work, games.fillCount);
    if (before.failure) {
      outcome.failure = before.failure;
      return;
    }
    if (homeGameThisSeason) {
      work.LastHomeResult = thisSeason.LastHomeResult;
      work.LastHomePressing = thisSeason.LastHomePressing;
      work.LastHomeFormation = thisSeason.LastHomeFormation;
    }
    needSeasonBefore = Need::No;
    finishStep();
  };
  const auto parseWhatCame = [&] {
    while (!outcome.failure && parsed < kSteps) {
      if (needSeasonBefore == Need::Yes) {
        if (!seasonBeforeCame) return;
        parseSeasonBefore();
        continue;
      }
      const std::size_t i = parsed;
      const SitePage& page = steps[i];
      PageOutcome got;
      if (planned[i].failure) {
        got.failure = planned[i].failure;
      } else if (!came[i]) {
        // Not yet; or, once the batch is in, never: a source stops early only after a page that
        // did not come, which ended the parsing before.
        return;
      } else {
        got = ParseSitePageResponse(site, page, *came[i], work, 0);
      }
      if (got.failure) {
        outcome.failure = got.failure;
        return;
      }
      if (i == gamesStep) {
        needSeasonBefore = got.fillCount < 5 ? Need::Yes : Need::No;
        if (needSeasonBefore == Need::Yes) {
          games = got;
          continue;
        }
      }
      finishStep();
    }
  };

  std::vector<PageRequest> requests;
  for (std::size_t i = 0; i < asked; ++i) {
    requests.push_back(planned[i].request);
    requests.back().arrived = [&, i](const PageResponse& response) {
      came[i] = response;
      parseWhatCame();
    };
  }
  // Not asked for when its plan fails or the games page is not asked for: should it be needed,
  // it is asked for on its own below, which gives the failure it would have given.
  const PlannedPage plannedSeasonBefore = PlanSitePage(site, seasonBefore);
  const bool seasonBeforeAsked = !plannedSeasonBefore.failure && asked > gamesStep;
  if (seasonBeforeAsked) {
    requests.push_back(plannedSeasonBefore.request);
    requests.back().stillWanted = [&] { return !outcome.failure && needSeasonBefore != Need::No; };
    requests.back().arrived = [&](const PageResponse& response) {
      // Once it is known not to be needed, whatever came (a failure too) is of no use.
      if (needSeasonBefore == Need::No) return;
      seasonBeforeCame = response;
      parseWhatCame();
    };
  }
  std::vector<PageResponse> responses;
  if (!requests.empty()) responses = site.source->FetchAll(requests);
  // A source that did not tell of a page's arrival still returned it.
  for (std::size_t i = 0; i < responses.size() && i < asked; ++i) {
    if (!came[i]) came[i] = responses[i];
  }
  if (seasonBeforeAsked && responses.size() > asked && !seasonBeforeCame &&
      needSeasonBefore != Need::No) {
    seasonBeforeCame = responses[asked];
  }
  parseWhatCame();

  while (!outcome.failure && parsed < kSteps) {
    if (needSeasonBefore == Need::Yes && !seasonBeforeCame) {
      // Left out (the source stopped at a later step's page that did not come) or never asked
      // for: it is read now, on its own, as it would have been in its turn.
      if (plannedSeasonBefore.failure) {
        outcome.failure = plannedSeasonBefore.failure;
        break;
      }
      seasonBeforeCame = site.source->Fetch(plannedSeasonBefore.request);
      parseWhatCame();
      continue;
    }
    const SitePage& page = steps[parsed];
    outcome.failure =
        PageFailure{PageTitle(page.kind, page.clubId, page.season), planned[parsed].request.url,
                    "источник страниц не отдал страницу"};
  }
  if (outcome.failure) return outcome;
  staging = work;
  return outcome;
}

std::optional<StagingProblem> StagingOutOfRange(const TScrapeStaging& s, const CollectIds& ids) {
  const std::string ownTournament = PageTitle(SitePageKind::ClubTournament, ids.ownClubId, 0);
  const std::string opponentTournament = PageTitle(SitePageKind::ClubTournament, ids.opponentId, 0);
  const std::string ownBase = PageTitle(SitePageKind::ClubBase, ids.ownClubId, 0);
  const std::string opponentBase = PageTitle(SitePageKind::ClubBase, ids.opponentId, 0);
  const std::string games = "матчи клуба " + std::to_string(ids.ownClubId);
  const auto text = [](int64_t v) { return std::to_string(v); };
  const auto inByte = [](int64_t v) { return v >= -128 && v <= 127; };

  // A figure the forecast multiplies and divides by: zero, a negative one or one far beyond any
  // club's would give a forecast of no meaning (a negative attendance) without a word.
  const std::string ratings = PageTitle(SitePageKind::LeagueRatings, ids.ownClubId, 0);
  const struct {
    double value;
    const char* what;
    const std::string& page;
  } figures[] = {{s.LeagueSS14, "средняя СС-14 лиги ", ratings},
                 {s.OwnSS14, "СС-14 ", ownTournament},
                 {s.OwnSZ17, "СЗ-17 ", ownTournament},
                 {s.OpponentSS14, "СС-14 ", opponentTournament},
                 {s.OpponentSZ17, "СЗ-17 ", opponentTournament}};
  for (const auto& f : figures) {
    if (!std::isfinite(f.value) || f.value <= 0 || f.value > kMostFigure) {
      return StagingProblem{
          f.page, f.what + FigureText(f.value) + ", а матч хранит такие числа больше 0 и до 1000"};
    }
  }
  // Fewer than a thousand seats would be stored as a stadium of none.
  const int64_t thousands = int64_t{s.StadiumSeats} / 1000;
  if (thousands < 1 || thousands > 255) {
    return StagingProblem{ownTournament, "стадион на " + text(s.StadiumSeats) +
                                             " мест, а матч хранит стадион от 1 до 255 тыс. мест"};
  }
  const struct {
    int32_t place;
    const std::string& page;
  } places[] = {{s.OwnPlace, ownTournament}, {s.OpponentPlace, opponentTournament}};
  for (const auto& p : places) {
    if (p.place < 1 || p.place > 48) {
      return StagingProblem{p.page,
                            "место по СС-14 " + text(p.place) + ", а матч хранит места от 1 до 48"};
    }
  }
  const int64_t success = 16 * int64_t{s.OpponentDivision} + int64_t{s.OpponentDivisionPlace} - 17;
  if (!inByte(success)) {
    return StagingProblem{opponentTournament, "дивизион " + text(s.OpponentDivision) +
                                                  " и место в нём " +
                                                  text(s.OpponentDivisionPlace) + " соперника"};
  }
  const struct {
    int64_t value;
    const char* what;
    const std::string& page;
  } levels[] = {{s.Marketing, "уровень маркетинга ", ownBase},
                {s.FanClub, "уровень фан-клуба ", ownBase},
                {s.GuestFanClub, "уровень фан-клуба ", opponentBase},
                {int64_t{s.LastHomeResult} - 1, "результат последнего домашнего матча ", games},
                {int64_t{s.LastHomePressing} - 1, "прессинг последнего домашнего матча ", games},
                {int64_t{s.LastHomeFormation} - 1, "схема последнего домашнего матча ", games}};
  for (const auto& l : levels) {
    if (!inByte(l.value)) return StagingProblem{l.page, l.what + text(l.value)};
  }
  return std::nullopt;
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
