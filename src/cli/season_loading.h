#pragma once

#include <iosfwd>
#include <string>

#include "season/season.h"

namespace zardi {

// Loads a season file as the window program does at start-up: every match recalculated as it is
// read, then the constant applied and every forecast computed. False, with one line on `err`
// naming the file and why, when it cannot be read or is no season file.
bool LoadSeasonAsAtStartUp(const std::string& path, Season& season, std::ostream& err);

}  // namespace zardi
