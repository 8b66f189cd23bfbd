#pragma once

#include <cstring>
#include <string>

#include "site/page_text.h"
#include "site/staging.h"
#include "site/staging_json.h"
#include "text/cp1251.h"

namespace zardi::testing {

// A page written in UTF-8 here, as a parser gets it from the site: Windows-1251, lowercased.
inline std::string Page(const std::string& utf8) { return MakePageText(Utf8ToCp1251(utf8)); }

// The same page's bytes before their capitals were made small, where a name is read.
inline std::string Sent(const std::string& utf8) {
  return std::string(PageTextBytes(Utf8ToCp1251(utf8)));
}

// A staging record where every field holds something a parser would not write, so that a value
// left alone shows.
inline TScrapeStaging Stale() {
  TScrapeStaging s;
  for (int k = 0; k < 5; ++k) s.LastFive[k] = {7, 70 + k, 80 + k};
  s.OpponentDivision = 71;
  s.OpponentDivisionPlace = 72;
  s.StadiumSeats = 73;
  s.Marketing = 74;
  s.FanClub = 75;
  s.GuestFanClub = 76;
  s.OwnPlace = 77;
  s.OpponentPlace = 78;
  const std::string name = Utf8ToCp1251("Прежний");
  std::memcpy(s.OpponentName, name.data(), name.size());
  s.OwnSS14 = 0.25;
  s.OpponentSS14 = 0.5;
  s.OwnSZ17 = 0.75;
  s.OpponentSZ17 = 1.25;
  s.LeagueSS14 = 1.5;
  s.LastHomeResult = 79;
  s.LastHomePressing = 80;
  s.LastHomeFormation = 81;
  return s;
}

// Every field at once, so that a test names the fields that must have changed and sees any
// other change.
inline std::string All(const TScrapeStaging& s) { return StagingToJson(s, 0); }

inline std::string Name(const TScrapeStaging& s) { return Cp1251ToUtf8(s.OpponentName); }

}  // namespace zardi::testing
