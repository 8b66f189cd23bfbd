/*
 * Checks the options, reads the optional staging record and then the page, and runs one parser
 * over the page text. Each step that fails puts a message on `err` and returns 1. The JSON is
 * printed last, once the parser has reported usable findings, so a failed run leaves `out`
 * untouched.
 */
#include "cli/parse_command.h"

#include <ostream>

#include "cli/printable.h"
#include "files/file_io.h"
#include "site/page_parsers.h"
#include "site/page_text.h"
#include "site/staging_json.h"

namespace zardi {

namespace {

// A staging record is a few hundred bytes; a file far larger is not one.
constexpr std::size_t kMaxStagingBytes = 64 * 1024;

}  // namespace

int RunParseCommand(const ParseCommandOptions& o, std::ostream& out, std::ostream& err) {
  const std::optional<SitePageKind> kind = PageKindFromName(o.kind);
  if (!kind) {
    err << "zardi-ticket: --kind must be LeagueRatings, ClubTournament, ClubBase or ClubGames, "
           "not '"
        << Printable(o.kind) << "'\n";
    return 1;
  }
  // Checked here because the number is cast straight to ClubSide further down.
  if (o.side != 1 && o.side != 2) {
    err << "zardi-ticket: --side must be 1 (the own club) or 2 (the opponent), not " << o.side
        << "\n";
    return 1;
  }
  if (o.fill < 0 || o.fill > 5) {
    err << "zardi-ticket: --fill must be 0 to 5 (the games already in LastFive), not " << o.fill
        << "\n";
    return 1;
  }

  TScrapeStaging staging;
  std::string reason;
  if (o.stagingPath) {
    std::string json;
    // One byte beyond the limit is asked for: a read that stopped at 65536 bytes could not tell a
    // file of exactly that size from a longer one, while 65537 bytes read means too long.
    if (ReadFileWhole(PathFromUtf8(*o.stagingPath), json, &reason, kMaxStagingBytes + 1) !=
        ReadResult::Read) {
      err << "zardi-ticket: cannot open staging record '" << Printable(*o.stagingPath)
          << "': " << reason << "\n";
      return 1;
    }
    // The size is tested first, so an overlong record is never parsed; no parser has set `reason`
    // then, and the next line does.
    if (json.size() > kMaxStagingBytes || !StagingFromJson(json, staging, reason)) {
      if (json.size() > kMaxStagingBytes) reason = "far too long";
      err << "zardi-ticket: '" << Printable(*o.stagingPath)
          << "' is not a staging record: " << reason << "\n";
      return 1;
    }
  }

  std::string page;
  // What lies beyond the page text's limit is never read.
  if (ReadFileWhole(PathFromUtf8(o.pagePath), page, &reason, kMaxPageTextBytes) !=
      ReadResult::Read) {
    err << "zardi-ticket: cannot open page '" << Printable(o.pagePath) << "': " << reason << "\n";
    return 1;
  }
  // The window's rule: a page with nothing usable fills nothing, and says why.
  PageFindings found;
  TScrapeStaging scraped = staging;
  const int fill =
      ParseSitePage(MakePageText(page), PageTextBytes(page), *kind, static_cast<ClubSide>(o.side),
                    o.club, o.fill, o.skipIntertoto, scraped, &found);
  // Without usable findings both `scraped` and `fill` are dropped.
  if (!found.Usable()) {
    err << "zardi-ticket: '" << Printable(o.pagePath) << "' gives nothing as a " << o.kind
        << " page: "
        << (found.markers == 0 ? "none of that page's data is on it"
                               : "it has nan or infinity in place of numbers")
        << "\n";
    return 1;
  }
  out << StagingToJson(scraped, fill);
  return 0;
}

}  // namespace zardi
