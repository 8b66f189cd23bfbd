#pragma once

#include <iosfwd>
#include <string>

namespace zardi {

// Loads a season file as the program does at start-up and prints every stored match with its
// forecast: a table (its numbers with `decimalSeparator`, the user's), or one JSON document.
int RunForecastCommand(const std::string& path, bool json, char decimalSeparator, std::ostream& out,
                       std::ostream& err);

}  // namespace zardi
