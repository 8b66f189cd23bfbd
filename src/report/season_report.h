#pragma once

#include <string>

#include "season/season.h"

namespace zardi {

// The season report: one line of HTML in Windows-1251 (as its meta tag says), no line break, no
// byte-order mark. It lists every stored match that is not marked to be skipped, numbered by its
// place in the season, with tournament, price, forecast, actual attendance and the ratio of the
// two in thousandths (bold green above 1.1, bold red up to 0.9, underlined for every tournament
// but the championship), and below the table the mean ratio of the matches with an attendance
// entered, cut to five decimals, and how many they are. Names are written as stored, with the
// characters HTML reads as markup written as entities. Numbers use `decimalSeparator`.
//
// A match whose forecast is below 1 (none yet) shows "-" for its ratio and is left out of the
// mean; a tournament index outside the list shows "?".
std::string BuildSeasonReport(const Season& season, char decimalSeparator);

}  // namespace zardi
