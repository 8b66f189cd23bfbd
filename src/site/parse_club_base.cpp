// A club's base page shows the level of each building as a row of green marks.
#include <string>

#include "site/page_parsers.h"
#include "site/scan.h"

namespace zardi {

namespace {

using scan::Pos;

// Marks of one level bar lie close together; a mark 60 or more characters on belongs to the
// next building.
constexpr Pos kMarkReach = 60;

// The first ">" + name: found by the name, whose capital letter is rare on a page where every
// tag ends in ">", and then the ">" before it.
std::optional<Pos> FindLabel(std::string_view text, std::string_view name) {
  for (std::size_t at = text.find(name, 1); at != std::string_view::npos;
       at = text.find(name, at + 1)) {
    if (text[at - 1] == '>') return static_cast<Pos>(at - 1);
  }
  return std::nullopt;
}

// The number of "green>" marks after the building's label, or nothing without the label.
std::optional<int32_t> Level(std::string_view text, const std::string& name) {
  const auto at = FindLabel(text, name);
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

PageFindings ParseClubBase(std::string_view text, ClubSide side, TScrapeStaging& staging) {
  PageFindings found;
  if (text.empty()) return found;
  static const std::string marketing = scan::Cp1251("Маркетинг-центр<");
  static const std::string fanClub = scan::Cp1251("Фан-клуб<");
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
