// A club's base page shows the level of each building as a row of green marks.
#include <algorithm>
#include <string>
#include <string_view>

#include "site/page_parsers.h"
#include "site/scan.h"

namespace zardi {

namespace {

using scan::Pos;

// Marks of one level bar lie close together; a mark 60 or more characters on belongs to the
// next building.
constexpr Pos kMarkReach = 60;

// The number of "green>" marks after the building's label, or nothing without the label. The
// label is found by its capital letter, rare on a page where every tag ends in the ">" that
// opens the label.
std::optional<int32_t> Level(std::string_view text, const std::string& label) {
  const auto at = scan::FindByRareByte(text, label, 1, 0);
  if (!at) return std::nullopt;
  constexpr std::string_view kMark = "green>";
  int32_t level = 0;
  Pos previous = *at;
  for (;;) {
    // Only as far as a mark that still counts could end: the rest of the page is not read.
    const auto reach = static_cast<std::size_t>(previous + kMarkReach) + kMark.size() - 1;
    const auto mark = scan::Find(text.substr(0, std::min(text.size(), reach)), kMark, previous + 1);
    if (!mark || *mark - previous >= kMarkReach) break;
    ++level;
    previous = *mark;
  }
  return level;
}

}  // namespace

PageFindings ParseClubBase(std::string_view text, ClubSide side, TScrapeStaging& staging) {
  PageFindings found;
  if (text.empty()) return found;
  static const std::string marketing = scan::Cp1251(">Маркетинг-центр<");
  static const std::string fanClub = scan::Cp1251(">Фан-клуб<");
  const bool own = side == ClubSide::Own;
  if (const auto level = Level(text, marketing)) {
    ++found.markers;
    if (own) staging.Marketing = *level;
  }
  if (const auto level = Level(text, fanClub)) {
    ++found.markers;
    (own ? staging.FanClub : staging.GuestFanClub) = *level;
  }
  return found;
}

}  // namespace zardi
