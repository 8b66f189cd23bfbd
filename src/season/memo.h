#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "season/season.h"

namespace zardi {

inline constexpr const char* kMemoFileName = "tools.dat";
// The memo holds one path; a longer file is not read at all.
inline constexpr std::size_t kMaxMemoSize = 64 * 1024;

// Fixes MemoPath as "tools.dat" in the given folder (the start-up folder) and reads the path it
// holds into SeasonPath; a memo that does not open, or is longer than kMaxMemoSize, leaves
// SeasonPath empty.
void ReadMemo(Season& season, const std::filesystem::path& folder);

// Writes SeasonPath into the memo at MemoPath; false, with the reason in *reason, when the memo
// cannot be written (the system's reason, see WriteFileWhole) or the path would make a memo
// longer than kMaxMemoSize.
bool WriteMemo(const Season& season, std::string* reason = nullptr);

}  // namespace zardi
