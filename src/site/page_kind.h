#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zardi {

// The four pages of the game site the collect command reads, numbered as they always were.
enum class SitePageKind { LeagueRatings = 0, ClubTournament = 1, ClubBase = 2, ClubGames = 3 };

// Whose page it is: the own club (the season's TeamId) or the opponent (the id typed for it).
enum class ClubSide { Own = 1, Opponent = 2 };

// "LeagueRatings", "ClubTournament", "ClubBase", "ClubGames".
const char* PageKindName(SitePageKind kind);
std::optional<SitePageKind> PageKindFromName(std::string_view name);

// The page's path and query as the site spells it, numbers in plain signed decimal. `season`
// is used by ClubGames only, `clubId` by every kind but LeagueRatings.
std::string PagePathAndQuery(SitePageKind kind, int32_t clubId, int32_t season);

// The classic program formatted the address into a 200-byte buffer.
inline constexpr std::size_t kMaxUrlLength = 199;

// The site address, "/", the path and query; nothing when that exceeds kMaxUrlLength.
std::optional<std::string> PageUrl(std::string_view siteAddress, SitePageKind kind, int32_t clubId,
                                   int32_t season);

// What the user is told the page is, in a message: "матчи клуба 520 в сезоне 23".
std::string PageTitle(SitePageKind kind, int32_t clubId, int32_t season);

}  // namespace zardi
