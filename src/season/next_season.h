#pragma once

#include "season/season.h"

namespace zardi {

// The header a season after `header` starts with: the same team, id, division, skip flag and
// constant (the base attendance the manager tuned all season), the season number one more, but
// never past the last number a season file holds.
TSeasonHeader NextSeasonHeader(const TSeasonHeader& header);

// Turns `season` into the season after it, with `header` (its match count aside): one match, the
// one "Добавить" would add after the last stored match, so that the stadium, the marketing, the
// fan club and the club's figures carry over into the new season as they do in the game. The
// paths stay: where the new season is saved is the caller's decision.
void StartNextSeason(Season& season, const TSeasonHeader& header);

}  // namespace zardi
