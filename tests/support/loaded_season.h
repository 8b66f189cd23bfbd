#pragma once

#include <string>

#include "season/season.h"

namespace zardi::test {

// A season file of tests/data loaded as the window program loads one at start-up: each match
// recalculated as it is read, then the constant and every forecast. A file that does not load
// fails the calling test.
Season LoadedTestSeason(const std::string& dataFolder, const char* name);

}  // namespace zardi::test
