#pragma once

#include <cstddef>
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
// The most the loader reads: the header and every slot of a season. A longer file is no season
// file, and the loader stops reading one byte past this size, whatever the file is.
constexpr std::size_t kMaxSeasonFileSize =
    kHeaderSize + static_cast<std::size_t>(kRecordSize) * kMatchSlots;

enum class LoadResult { Loaded, NotOpened, FormatError };

// The window's hooks into a load: the first runs once the header is accepted, the second right
// after record i is in memory and before record i + 1 is.
struct LoadNotifications {
  std::function<void()> HeaderAccepted;
  std::function<void(int)> RecordRead;
  // The file's bytes as read, before they are checked (LoadSeason only).
  std::function<void(const std::string&)> FileRead;
};

// Loads the file named by season.SeasonPath. The file is read and checked whole first, so a
// file that is not opened or is rejected changes nothing in memory. *reason says why a file was
// not opened (the system's reason, see ReadFileWhole) or why it is no season file.
LoadResult LoadSeason(Season& season, const LoadNotifications& notify = {},
                      std::string* reason = nullptr);

// The same for the bytes of a file already read: Loaded or FormatError.
LoadResult LoadSeasonBytes(Season& season, const std::string& bytes,
                           const LoadNotifications& notify = {}, std::string* reason = nullptr);

// Why the loader refuses a file with this header ("the season holds 0 matches; a season file
// holds 1 to 48"), or an empty text when it takes it.
std::string SeasonHeaderProblem(const TSeasonHeader& header);

enum class SaveResult { Saved, NotCreated, Refused, Changed };

// Writes the header and the stored records; on success the path becomes SeasonPath. Refused,
// with nothing written, when the header is one LoadSeason would refuse (SeasonHeaderProblem);
// NotCreated when the file cannot be written (the system's reason, see WriteFileWhole). A
// failure leaves the old file and SeasonPath as they were.
//
// `unchanged`, when given, is the check that the file is still as the caller last saw it: it is
// asked with the file locked against other saves (LockFileToReplace), and the lock is held until
// the new file has the name, so that no other program's save comes between the check and the
// write. Changed, with nothing written, when it says the file is not.
SaveResult SaveSeason(Season& season, const std::string& path, std::string* reason = nullptr,
                      const std::function<bool()>& unchanged = {});

// The exact bytes SaveSeason writes.
std::string SeasonFileBytes(const Season& season);

}  // namespace zardi
