#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace zardi {

// `advise FILE [--match N] [--json]`: every price of match N (1-based; the last stored match by
// default) with its forecast, attendance and income, the best and the sell-out price, and the
// constant fitted to the season; a table, or one JSON object. Returns the exit code.
int RunAdviseCommand(const std::string& path, std::optional<int> match, bool json,
                     char decimalSeparator, std::ostream& out, std::ostream& err);

// `advise FILE --stadium [--json]`: the season's income at every stadium size from 10 to 200
// thousand, each counted match at its best price, with the best size and the current one; every
// tenth size and the best as a table, or one JSON object with every size. Returns the exit code.
int RunStadiumAdviseCommand(const std::string& path, bool json, std::ostream& out,
                            std::ostream& err);

}  // namespace zardi
