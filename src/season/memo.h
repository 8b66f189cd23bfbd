#pragma once

#include <filesystem>

#include "season/season.h"

namespace zardi {

inline constexpr const char* kMemoFileName = "tools.dat";

// Fixes MemoPath as "tools.dat" in the given folder (the start-up folder) and reads the path it
// holds into SeasonPath; a memo that does not open leaves SeasonPath empty.
void ReadMemo(Season& season, const std::filesystem::path& folder);

// Writes SeasonPath into the memo at MemoPath; false when the memo cannot be written.
bool WriteMemo(const Season& season);

}  // namespace zardi
