#pragma once

#include <array>
#include <string_view>

namespace zardi {

constexpr int kTournamentCount = 28;

// The report's short name of every tournament (UTF-8), indexed as the tournament list: at most
// four characters each. The championship and the national cup are written with a Latin C, as the
// reports managers already keep have them.
const std::array<std::string_view, kTournamentCount>& TournamentShortNames();

}  // namespace zardi
