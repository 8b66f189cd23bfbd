#include "site/collect.h"

#include <algorithm>
#include <array>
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

// One collection, step by step. The wait is the network's: every page up to the first one that
// has no address is asked for at once, and with them the season before, in case it is needed, so
// that a collection waits one round trip. Each page is parsed as soon as it and every page
// before it have come, in the order of the steps with the season before right after the games
// page, so that the record ends as if they had come one after another and the bar moves as they
// come.
class SiteCollection {
 public:
  SiteCollection(const SiteContext& site, const CollectIds& ids, const TScrapeStaging& staging,
                 const std::function<void(int)>& progress)
      : site_(site),
        progress_(progress),
        steps_{{
            {kOwn, SitePageKind::LeagueRatings, ids.ownClubId, ids.season},
            {kOwn, SitePageKind::ClubTournament, ids.ownClubId, ids.season},
            {kOwn, SitePageKind::ClubBase, ids.ownClubId, ids.season},
            {kOwn, SitePageKind::ClubGames, ids.ownClubId, ids.season},
            {kOpponent, SitePageKind::ClubTournament, ids.opponentId, ids.season},
            {kOpponent, SitePageKind::ClubBase, ids.opponentId, ids.season},
        }},
        seasonBefore_{kOwn, SitePageKind::ClubGames, ids.ownClubId, SeasonBefore(ids.season)},
        work_(staging) {}

  // The record as the pages left it, or why not.
  CollectOutcome Run(TScrapeStaging& staging) {
    if (progress_) progress_(position_);
    AskAll();
    ReadWhatIsLeft();
    if (!outcome_.failure) staging = work_;
    return outcome_;
  }

 private:
  static constexpr ClubSide kOwn = ClubSide::Own;
  static constexpr ClubSide kOpponent = ClubSide::Opponent;
  static constexpr std::size_t kSteps = 6;
  // Whether the season before is needed: unknown until the games page has been parsed.
  enum class Need { Unknown, Yes, No };

  // The season before is parsed right after this season's page of its side and kind.
  std::size_t GamesStep() const {
    return static_cast<std::size_t>(std::find_if(steps_.begin(), steps_.end(),
                                                 [&](const SitePage& page) {
                                                   return page.side == seasonBefore_.side &&
                                                          page.kind == seasonBefore_.kind;
                                                 }) -
                                    steps_.begin());
  }

  void AskAll() {
    for (const SitePage& page : steps_) {
      planned_.push_back(PlanSitePage(site_, page));
      if (!planned_.back().failure && asked_ + 1 == planned_.size()) ++asked_;
    }
    std::vector<PageRequest> requests;
    for (std::size_t i = 0; i < asked_; ++i) {
      requests.push_back(planned_[i].request);
      requests.back().arrived = [this, i](const PageResponse& response) {
        came_[i] = response;
        ParseWhatCame();
      };
    }
    // Not asked for when its plan fails or the games page is not asked for: should it be
    // needed, it is asked for on its own later, which gives the failure it would have given.
    plannedSeasonBefore_ = PlanSitePage(site_, seasonBefore_);
    const bool seasonBeforeAsked = !plannedSeasonBefore_.failure && asked_ > GamesStep();
    if (seasonBeforeAsked) {
      requests.push_back(plannedSeasonBefore_.request);
      requests.back().stillWanted = [this] {
        return !outcome_.failure && needSeasonBefore_ != Need::No;
      };
      requests.back().arrived = [this](const PageResponse& response) {
        // Once it is known not to be needed, whatever came (a failure too) is of no use.
        if (needSeasonBefore_ == Need::No) return;
        seasonBeforeCame_ = response;
        ParseWhatCame();
      };
    }
    std::vector<PageResponse> responses;
    if (!requests.empty()) responses = site_.source->FetchAll(requests);
    // A source that did not tell of a page's arrival still returned it.
    for (std::size_t i = 0; i < responses.size() && i < asked_; ++i) {
      if (!came_[i]) came_[i] = responses[i];
    }
    if (seasonBeforeAsked && responses.size() > asked_ && !seasonBeforeCame_ &&
        needSeasonBefore_ != Need::No) {
      seasonBeforeCame_ = responses[asked_];
    }
    ParseWhatCame();
  }

  void ParseWhatCame() {
    while (!outcome_.failure && parsed_ < kSteps) {
      if (needSeasonBefore_ == Need::Yes) {
        if (!seasonBeforeCame_) return;
        ParseSeasonBefore();
        continue;
      }
      const std::size_t i = parsed_;
      PageOutcome got;
      if (planned_[i].failure) {
        got.failure = planned_[i].failure;
      } else if (!came_[i]) {
        // Not yet; or, once the batch is in, never: a source stops early only after a page that
        // did not come, which ended the parsing before.
        return;
      } else {
        got = ParseSitePageResponse(site_, steps_[i], *came_[i], work_, 0);
      }
      if (got.failure) {
        outcome_.failure = got.failure;
        return;
      }
      if (i == GamesStep()) {
        needSeasonBefore_ = got.fillCount < 5 ? Need::Yes : Need::No;
        if (needSeasonBefore_ == Need::Yes) {
          games_ = got;
          continue;
        }
      }
      FinishStep();
    }
  }

  // The season before supplies the older games; the last home game comes from it only when this
  // season has none yet. Its failure is the collection's.
  void ParseSeasonBefore() {
    const bool homeGameThisSeason = games_.homeGameFound;
    const TScrapeStaging thisSeason = work_;
    const PageOutcome before =
        ParseSitePageResponse(site_, seasonBefore_, *seasonBeforeCame_, work_, games_.fillCount);
    if (before.failure) {
      outcome_.failure = before.failure;
      return;
    }
    if (homeGameThisSeason) {
      work_.LastHomeResult = thisSeason.LastHomeResult;
      work_.LastHomePressing = thisSeason.LastHomePressing;
      work_.LastHomeFormation = thisSeason.LastHomeFormation;
    }
    needSeasonBefore_ = Need::No;
    FinishStep();
  }

  void FinishStep() {
    position_ += 10;
    if (progress_) progress_(position_);
    ++parsed_;
  }

  // What the batch did not bring: the season before, left out (the source stopped at a later
  // step's page that did not come) or never asked for, is read now, on its own, as it would have
  // been in its turn; any other page missing is the collection's failure.
  void ReadWhatIsLeft() {
    while (!outcome_.failure && parsed_ < kSteps) {
      if (needSeasonBefore_ == Need::Yes && !seasonBeforeCame_) {
        if (plannedSeasonBefore_.failure) {
          outcome_.failure = plannedSeasonBefore_.failure;
          break;
        }
        seasonBeforeCame_ = site_.source->Fetch(plannedSeasonBefore_.request);
        ParseWhatCame();
        continue;
      }
      const SitePage& page = steps_[parsed_];
      outcome_.failure =
          PageFailure{PageTitle(page.kind, page.clubId, page.season), planned_[parsed_].request.url,
                      "источник страниц не отдал страницу"};
    }
  }

  const SiteContext& site_;
  const std::function<void(int)>& progress_;
  const std::array<SitePage, kSteps> steps_;
  // Last season's games page, read after this season's games page only when that has fewer
  // than five games.
  const SitePage seasonBefore_;
  TScrapeStaging work_;
  CollectOutcome outcome_;
  int position_ = 0;
  std::vector<PlannedPage> planned_;
  // The steps asked for in the batch: those before the first that has no address.
  std::size_t asked_ = 0;
  std::array<std::optional<PageResponse>, kSteps> came_;
  std::size_t parsed_ = 0;
  Need needSeasonBefore_ = Need::Unknown;
  PlannedPage plannedSeasonBefore_;
  std::optional<PageResponse> seasonBeforeCame_;
  // This season's games page, kept while the season before is awaited.
  PageOutcome games_;
};

}  // namespace

CollectOutcome CollectSitePages(const SiteContext& site, const CollectIds& ids,
                                TScrapeStaging& staging, const std::function<void(int)>& progress) {
  return SiteCollection(site, ids, staging, progress).Run(staging);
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
