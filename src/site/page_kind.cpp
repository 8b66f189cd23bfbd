/*
 * Gives each page kind its name, request path, full address and message title. Names go both ways
 * through one table, while PageUrl joins the site address to what PagePathAndQuery builds. A kind
 * outside the enum gets "?" as its name and empty text from the two switches.
 */
#include "site/page_kind.h"

#include <string>

namespace zardi {

namespace {

constexpr struct {
  SitePageKind kind;
  const char* name;
} kNames[] = {
    {SitePageKind::LeagueRatings, "LeagueRatings"},
    {SitePageKind::ClubTournament, "ClubTournament"},
    {SitePageKind::ClubBase, "ClubBase"},
    {SitePageKind::ClubGames, "ClubGames"},
};

std::string Decimal(int32_t n) { return std::to_string(n); }

}  // namespace

const char* PageKindName(SitePageKind kind) {
  for (const auto& n : kNames) {
    if (n.kind == kind) return n.name;
  }
  // Not a name in kNames, so PageKindFromName turns it into nothing rather than a kind.
  return "?";
}

std::optional<SitePageKind> PageKindFromName(std::string_view name) {
  for (const auto& n : kNames) {
    // Compared byte for byte: "clubbase" finds nothing.
    if (name == n.name) return n.kind;
  }
  return std::nullopt;
}

std::string PagePathAndQuery(SitePageKind kind, int32_t clubId, int32_t season) {
  switch (kind) {
    case SitePageKind::LeagueRatings:
      return "modules.php?name=ngChRatings&op=stats&type=avg14";
    case SitePageKind::ClubTournament:
      return "modules.php?name=ngClub&cuid=" + Decimal(clubId) + "&op=tourn";
    case SitePageKind::ClubBase:
      // The doubled "&" is how the site has always been asked for this page.
      return "modules.php?name=ngClub&cuid=" + Decimal(clubId) + "&&op=base";
    case SitePageKind::ClubGames:
      return "modules.php?season=" + Decimal(season) +
             "&gt=1&name=ngClub&sub=2&op=games&cuid=" + Decimal(clubId);
  }
  return {};
}

std::optional<std::string> PageUrl(std::string_view siteAddress, SitePageKind kind, int32_t clubId,
                                   int32_t season) {
  std::string url(siteAddress);
  // Added whatever siteAddress ends in, so the address is expected without a slash of its own.
  url += '/';
  url += PagePathAndQuery(kind, clubId, season);
  // Measured after joining: 199 bytes pass, 200 do not, which leaves room for a closing zero in a
  // 200-byte buffer.
  if (url.size() > kMaxUrlLength) return std::nullopt;
  return url;
}

std::string PageTitle(SitePageKind kind, int32_t clubId, int32_t season) {
  switch (kind) {
    case SitePageKind::LeagueRatings:
      return "рейтинги СС-14 лиги";
    case SitePageKind::ClubTournament:
      return "турнир клуба " + Decimal(clubId);
    case SitePageKind::ClubBase:
      return "база клуба " + Decimal(clubId);
    case SitePageKind::ClubGames:
      return "матчи клуба " + Decimal(clubId) + " в сезоне " + Decimal(season);
  }
  return {};
}

}  // namespace zardi
