// A club's tournament page for the current season: its division and division table, its
// stadium and its ratings block. The parts are found independently of each other.
#include <cmath>
#include <cstring>
#include <string>

#include "site/page_parsers.h"
#include "site/scan.h"

namespace zardi {

namespace {

using scan::Find;
using scan::Pos;
using scan::Read;

const std::string& SeasonMarker() {
  static const std::string marker = scan::Cp1251("СЕЗОН. ЧЕМПИОНАТ:");
  return marker;
}
const std::string& DivisionMarker() {
  static const std::string marker = scan::Cp1251("(д");
  return marker;
}
const std::string& SeatsMarker() {
  static const std::string marker = scan::Cp1251("мест");
  return marker;
}
const std::string& RatingsMarker() {
  static const std::string marker = scan::Cp1251("СЗ-17:");
  return marker;
}

// The link to the club in the division table, "ngclub" as the lowercased page spells it.
std::string ClubLink(int32_t clubId) {
  return "<a href=\"modules.php?name=ngclub&cuid=" + std::to_string(clubId) + "\"";
}

// Where the club's own part of its link begins: every link of the site's menus and tables starts
// as the club's does.
constexpr std::size_t kClubLinkOwnPart = sizeof "<a href=\"modules.php?name=ngclub" - 1;

bool ReadDivision(std::string_view text, Pos season, TScrapeStaging& s) {
  const auto d = Find(text, DivisionMarker(), season);
  if (!d) return false;
  s.OpponentDivision = static_cast<int32_t>(scan::Atol(Read(text, *d + 2, 2)));
  return true;
}

bool ReadNameAndPlace(std::string_view text, std::string_view asSent, int32_t clubId,
                      TScrapeStaging& s) {
  const std::string marker = ClubLink(clubId);
  const auto link = scan::FindByTail(text, marker, kClubLinkOwnPart, 0);
  if (!link) return false;
  // Past the marker and the ">" that closes the link tag, in the letters the site wrote.
  const std::string_view letters = asSent.size() == text.size() ? asSent : text;
  std::string name =
      Read(letters, *link + static_cast<Pos>(marker.size()) + 1, kStagingNameMaxChars);
  name = name.substr(0, name.find('<'));
  std::memset(s.OpponentName, 0, sizeof s.OpponentName);
  std::memcpy(s.OpponentName, name.data(), name.size());

  // The cell that opens the row after the club's own holds the next place; none means the club
  // is last in the division.
  const auto rowEnd = Find(text, "</tr>", *link);
  if (!rowEnd) return true;
  const auto cell = Find(text, "<td>", *rowEnd);
  if (!cell) return true;
  const long long next = scan::Atol(Read(text, *cell + 4, 2));
  s.OpponentDivisionPlace = next == 0 ? 16 : static_cast<int32_t>(next - 1);
  return true;
}

bool ReadStadium(std::string_view text, TScrapeStaging& s) {
  const auto seats = scan::FindShort(text, SeatsMarker(), 0);
  if (!seats) return false;
  const auto open = Find(text, "(", *seats - 10);
  if (!open) return true;
  s.StadiumSeats = static_cast<int32_t>(scan::Atol(Read(text, *open + 1, 6)));
  return true;
}

void ReadRatings(std::string_view text, ClubSide side, TScrapeStaging& s, PageFindings& found) {
  const bool own = side == ClubSide::Own;
  // By its capital З, which Russian text seldom holds: memmem crosses a page in steps of at most
  // five bytes for so short a marker.
  const auto block = scan::FindByRareByte(text, RatingsMarker(), 1, 0);
  if (!block) return;
  ++found.markers;
  const auto br1 = Find(text, "<br>", *block + 10);
  if (!br1) return;
  const auto br2 = Find(text, "<br>", *br1 + 10);
  if (!br2) return;
  double& ss14 = own ? s.OwnSS14 : s.OpponentSS14;
  ss14 = scan::Atof(Read(text, *br2 + 4, 7));
  found.finite = found.finite && std::isfinite(ss14);
  const auto place = Find(text, ">", *br2 + 10);
  if (!place) return;
  (own ? s.OwnPlace : s.OpponentPlace) =
      static_cast<int32_t>(scan::Atol(Read(text, *place + 1, 3)));
  const auto br3 = Find(text, "<br>", *place + 10);
  if (!br3) return;
  const auto br4 = Find(text, "<br>", *br3 + 10);
  if (!br4) return;
  double& sz17 = own ? s.OwnSZ17 : s.OpponentSZ17;
  sz17 = scan::Atof(Read(text, *br4 + 4, 7));
  found.finite = found.finite && std::isfinite(sz17);
}

}  // namespace

PageFindings ParseClubTournament(std::string_view text, std::string_view asSent, ClubSide side,
                                 int32_t clubId, TScrapeStaging& staging) {
  PageFindings found;
  if (text.empty()) return found;
  const auto season = Find(text, SeasonMarker(), 0);
  if (!season) return found;
  ++found.markers;
  bool clubsRow = true;
  if (side == ClubSide::Opponent) {
    if (ReadDivision(text, *season, staging)) ++found.markers;
    clubsRow = ReadNameAndPlace(text, asSent, clubId, staging);
    if (clubsRow) ++found.markers;
  } else if (ReadStadium(text, staging)) {
    ++found.markers;
  }
  ReadRatings(text, side, staging, found);
  // Without the club's own row the page is not the club's: the site shows a club it does not know
  // as an empty table.
  if (!clubsRow) found.markers = 0;
  return found;
}

}  // namespace zardi
