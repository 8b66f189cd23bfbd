#pragma once

#include <functional>
#include <string>

#include "season/season.h"

namespace zardi {

constexpr int kHeaderSize = 71;
constexpr int kRecordSize = 200;
// What a season file's header may hold.
constexpr int kTeamIdMin = 0;
constexpr int kTeamIdMax = 5000;
constexpr int kSeasonMin = 22;
constexpr int kSeasonMax = 100;

enum class LoadResult { Loaded, NotOpened, FormatError };

// The window's hooks into a load: the first runs once the header is accepted, the second right
// after record i is in memory and before record i + 1 is.
struct LoadNotifications {
  std::function<void()> HeaderAccepted;
  std::function<void(int)> RecordRead;
};

// Loads the file named by season.SeasonPath. The file is read and checked whole first, so a
// file that is not opened or is rejected changes nothing in memory.
LoadResult LoadSeason(Season& season, const LoadNotifications& notify = {});

enum class SaveResult { Saved, NotCreated };

// Writes the header and the stored records; on success the path becomes SeasonPath. A failure
// leaves the old file and SeasonPath as they were.
SaveResult SaveSeason(Season& season, const std::string& path);

// The exact bytes SaveSeason writes.
std::string SeasonFileBytes(const Season& season);

}  // namespace zardi
