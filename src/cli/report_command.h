#pragma once

#include <iosfwd>
#include <string>

namespace zardi {

// The report file's name when none is given: the window program's, in the current folder.
inline constexpr const char* kDefaultReportFile = "match.htm";

// Loads a season file as the program does at start-up and writes its HTML report to `output`,
// numbers with `decimalSeparator` (the user's). The report is written beside `output` first and
// then renamed over it, so a failure leaves no half-written file. Returns the exit code; a
// season file that cannot be read or an output that cannot be written is one line on `err`.
int RunReportCommand(const std::string& seasonPath, const std::string& output,
                     char decimalSeparator, std::ostream& err);

}  // namespace zardi
