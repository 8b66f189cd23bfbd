#pragma once

#include <nlohmann/json.hpp>

#include "season/season.h"

namespace zardi {

// The machine-readable view of a season: texts in UTF-8, byte fields as the values the model
// reads (signed, the stadium unsigned), the coefficients and forecast of each stored match.
nlohmann::ordered_json HeaderToJson(const TSeasonHeader& header);
nlohmann::ordered_json MatchToJson(const Season& season, int i);
nlohmann::ordered_json SeasonToJson(const Season& season);

}  // namespace zardi
