#pragma once

#include <iosfwd>
#include <string>

namespace zardi {

// The report file's name when none is given: the window program's, in the current folder.
inline constexpr const char* kDefaultReportFile = "match.htm";

// Loads a season file as the program does at start-up and writes its HTML report to `output`
// (written whole or not at all; "-" is `out`), numbers with `decimalSeparator` (the user's).
// Returns the exit code; a season file that cannot be read, an output that is the season file
// itself or one that cannot be written is one line on `err`.
int RunReportCommand(const std::string& seasonPath, const std::string& output,
                     char decimalSeparator, std::ostream& out, std::ostream& err);

}  // namespace zardi
