#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "season/season.h"

namespace zardi {

// The season as spreadsheets read it: a header row, then every stored match with its fields,
// K1..K21, the forecast and the ratio; UTF-8 behind a byte-order mark (so that a spreadsheet on
// Windows reads the names right), the decimal point, commas between fields, CRLF line ends, a
// field with a comma, a quote or a line break in double quotes.
std::string SeasonCsv(const Season& season);

// `export FILE [-o OUT.csv]`: the season file, loaded as at start-up, as CSV on standard output
// (no OUT, or "-") or into OUT (written whole or not at all, never over the season file itself).
// Returns the exit code.
int RunExportCommand(const std::string& path, const std::optional<std::string>& output,
                     std::ostream& out, std::ostream& err);

}  // namespace zardi
