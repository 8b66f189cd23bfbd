// One page parser (ZARDI_FUZZ_PAGE_KIND) on any text, with the side, club, fill count and the
// Intertoto choice taken from the first six bytes: byte 0 the side (bit 0, set for the opponent)
// and the choice (bit 1), bytes 1-4 the club id (little-endian), byte 5 the fill count (signed).
// No crash, and what the parser leaves stays within the staging record's rules.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "site/page_parsers.h"
#include "site/page_text.h"

using namespace zardi;

namespace {

void Check(const TScrapeStaging& s) {
  // The name is cut to its length limit and keeps its terminator.
  if (::strnlen(s.OpponentName, sizeof s.OpponentName) > kStagingNameMaxChars) std::abort();
  for (const TScrapedGame& g : s.LastFive) {
    if (g.Venue < 0 || g.Venue > 2) std::abort();
  }
}

void Parse(std::string_view text, std::string_view asSent, ClubSide side, int32_t clubId, int fill,
           bool skip) {
  TScrapeStaging staging;
  constexpr auto kind = static_cast<SitePageKind>(ZARDI_FUZZ_PAGE_KIND);
  if constexpr (kind == SitePageKind::ClubGames) {
    const GamesPageResult r = ParseClubGames(text, side, fill, skip, staging);
    // Games are added from `fill` up to five; a count outside that is left as it was.
    if (fill >= 0 && fill <= 5 ? r.fillCount < fill || r.fillCount > 5 : r.fillCount != fill) {
      std::abort();
    }
    if (side == ClubSide::Opponent && (r.fillCount != fill || r.homeGameFound)) std::abort();
  } else {
    if (ParseSitePage(text, asSent, kind, side, clubId, fill, skip, staging) != fill) std::abort();
  }
  Check(staging);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 6) return 0;
  const ClubSide side = (data[0] & 1) != 0 ? ClubSide::Opponent : ClubSide::Own;
  const bool skip = (data[0] & 2) != 0;
  uint32_t club = 0;
  for (int i = 0; i < 4; ++i) club |= uint32_t{data[1 + i]} << (8 * i);
  const int fill = static_cast<int8_t>(data[5]);
  const std::string_view text(reinterpret_cast<const char*>(data + 6), size - 6);
  // The text as it is, and as the program hands it over after a download.
  Parse(text, text, side, static_cast<int32_t>(club), fill, skip);
  Parse(MakePageText(text), PageTextBytes(text), side, static_cast<int32_t>(club), fill, skip);
  return 0;
}
