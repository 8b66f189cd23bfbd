// A club's base page shows the level of each building as a row of green marks.
#include <string>

#include "site/page_parsers.h"
#include "site/scan.h"

namespace zardi::site {

namespace {

using scan::Pos;

// Marks of one level bar lie close together; a mark 60 or more characters on belongs to the
// next building.
constexpr Pos kMarkReach = 60;

// The number of "green>" marks after the marker, or nothing without the marker.
std::optional<int32_t> Level(std::string_view text, const std::string& marker) {
  const auto at = scan::Find(text, marker, 0);
  if (!at) return std::nullopt;
  int32_t level = 0;
  Pos previous = *at;
  for (;;) {
    const auto mark = scan::Find(text, "green>", previous + 1);
    if (!mark || *mark - previous >= kMarkReach) break;
    ++level;
    previous = *mark;
  }
  return level;
}

}  // namespace

void ParseClubBase(std::string_view text, ClubSide side, TScrapeStaging& staging) {
  if (text.empty()) return;
  static const std::string marketing = scan::Cp1251(">Маркетинг-центр<");
  static const std::string fanClub = scan::Cp1251(">Фан-клуб<");
  const bool own = side == ClubSide::Own;
  if (const auto level = Level(text, marketing); level && own) staging.Marketing = *level;
  if (const auto level = Level(text, fanClub)) {
    (own ? staging.FanClub : staging.GuestFanClub) = *level;
  }
}

}  // namespace zardi::site
