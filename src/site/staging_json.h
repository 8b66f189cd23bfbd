#pragma once

#include <string>
#include <string_view>

#include "site/staging.h"

namespace zardi {

// The staging record as one JSON object: every field under its own name and in its order,
// LastFive as five {"Venue","GoalsFor","GoalsAgainst"}, OpponentName in UTF-8, then
// "FillCount". Indented, with a line break at the end.
std::string StagingToJson(const TScrapeStaging& staging, int fillCount);

// A staging record written that way. A field left out is zero; "FillCount" may be there (so
// that a printed record reads back) and is not used. Anything else (not JSON, an unknown field,
// a value of the wrong kind or outside 32 bits, a name that is not Windows-1251 or longer than
// 49 bytes) is refused with the reason, and `staging` stays as it was.
bool StagingFromJson(std::string_view text, TScrapeStaging& staging, std::string& reason);

}  // namespace zardi
