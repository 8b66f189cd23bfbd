/*
 * Turns a season file into the in-memory season and back. LoadSeason reads the bytes and hands
 * them to LoadSeasonBytes, which checks size and header before it touches the season, then copies
 * the records in order and calls the hooks on the way. SaveSeason puts the header through the same
 * SeasonHeaderProblem, builds the whole image with SeasonFileBytes and writes it in one call. The
 * header is packed, so its numbers are converted one at a time, while records have the file's
 * layout and are copied whole.
 */
#include "season/season_file.h"

#include <cstring>

#include "files/file_io.h"

namespace zardi {
namespace {

// The low byte comes first, so the loop starts at the highest: 08 02 00 00 gives 0, 0, 2, then 2 *
// 256 + 8 = 520. The caller makes sure that four bytes exist at offset.
int32_t ReadInt32(const std::string& bytes, size_t offset) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = (v << 8) | static_cast<uint8_t>(bytes[offset + static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}

void SetReason(std::string* reason, std::string text) {
  if (reason != nullptr) *reason = std::move(text);
}

// A header field the loader checks: "the season holds 0 matches; a season file holds 1 to 48"
// when the value is outside least..most, else nothing.
std::string OutOfRange(const char* before, int value, const char* after, int least, int most) {
  if (value >= least && value <= most) return std::string();
  return before + std::to_string(value) + after + "; a season file holds " + std::to_string(least) +
         " to " + std::to_string(most);
}

// The reverse of ReadInt32; the unsigned copy makes the shifts plain bit moves for a negative
// value too.
void AppendInt32(std::string& out, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

// The first problem in this order is the one reported. Division, SkipIntertoto and Constant are
// not checked, so a file loads with whatever they hold.
std::string SeasonHeaderProblem(const TSeasonHeader& header) {
  for (std::string problem :
       {OutOfRange("the season holds ", header.MatchCount, " matches", 1, kMaxMatches),
        OutOfRange("the season number is ", header.Season, "", kSeasonMin, kSeasonMax),
        OutOfRange("the team id is ", header.TeamId, "", kTeamIdMin, kTeamIdMax)}) {
    if (!problem.empty()) return problem;
  }
  return std::string();
}

LoadResult LoadSeason(Season& season, const LoadNotifications& notify, std::string* reason) {
  std::string bytes;
  if (ReadFileWhole(PathFromUtf8(season.SeasonPath), bytes, reason, kMaxSeasonFileSize + 1) !=
      ReadResult::Read) {
    return LoadResult::NotOpened;
  }
  if (notify.FileRead) notify.FileRead(bytes);
  return LoadSeasonBytes(season, bytes, notify, reason);
}

LoadResult LoadSeasonBytes(Season& season, const std::string& bytes,
                           const LoadNotifications& notify, std::string* reason) {
  const auto formatError = [reason](std::string why) {
    SetReason(reason, std::move(why));
    return LoadResult::FormatError;
  };
  if (bytes.size() > kMaxSeasonFileSize) {
    return formatError("the file is longer than " + std::to_string(kMaxSeasonFileSize) +
                       " bytes, the most a season file holds");
  }
  if (bytes.size() < static_cast<size_t>(kHeaderSize)) {
    return formatError("the file holds " + std::to_string(bytes.size()) +
                       " bytes, fewer than a season file's header of " +
                       std::to_string(kHeaderSize));
  }

  TSeasonHeader header;
  std::memcpy(header.TeamName, bytes.data(), kTeamNameSize);
  // These offsets have no padding: the one-byte flag at 62 puts TeamId at 63, and Constant ends at
  // 71, which is kHeaderSize.
  header.Division = ReadInt32(bytes, 50);
  header.MatchCount = ReadInt32(bytes, 54);
  header.Season = ReadInt32(bytes, 58);
  header.SkipIntertoto = static_cast<uint8_t>(bytes[62]);
  header.TeamId = ReadInt32(bytes, 63);
  header.Constant = ReadInt32(bytes, 67);

  std::string problem = SeasonHeaderProblem(header);
  if (!problem.empty()) return formatError(std::move(problem));
  // MatchCount is known to be 1 to 48 here, so the product cannot be negative: 23 matches need 71
  // + 23 * 200 = 4671 bytes. Bytes after the last record are let through and ignored.
  const size_t needed = kHeaderSize + static_cast<size_t>(kRecordSize) * header.MatchCount;
  if (bytes.size() < needed) {
    return formatError("the file holds " + std::to_string(bytes.size()) + " bytes; " +
                       std::to_string(header.MatchCount) + " matches take " +
                       std::to_string(needed));
  }

  // The checks are over, and nothing below returns an error. The HeaderAccepted hook sees the new
  // header with the old records still in place.
  season.Header = header;
  if (notify.HeaderAccepted) notify.HeaderAccepted();
  for (int i = 0; i < header.MatchCount; ++i) {
    std::memcpy(&season.Matches[static_cast<size_t>(i)],
                bytes.data() + kHeaderSize + static_cast<size_t>(kRecordSize) * i, kRecordSize);
    if (notify.RecordRead) notify.RecordRead(i);
  }
  // The record after the last one must never count as complete when the user adds a match.
  season.Matches[static_cast<size_t>(header.MatchCount)].OpponentSS14 = 0.0;
  return LoadResult::Loaded;
}

std::string SeasonFileBytes(const Season& season) {
  const TSeasonHeader& h = season.Header;
  // The name goes out as its whole 50-byte buffer, so bytes behind the terminator survive a load
  // and a save.
  std::string out(h.TeamName, kTeamNameSize);
  AppendInt32(out, h.Division);
  AppendInt32(out, h.MatchCount);
  AppendInt32(out, h.Season);
  out += static_cast<char>(h.SkipIntertoto);
  AppendInt32(out, h.TeamId);
  AppendInt32(out, h.Constant);
  int count = h.MatchCount;
  // Keeps the loop inside Matches when the header has not been checked; SaveSeason itself lets
  // only 1 to 48 through.
  if (count < 0) count = 0;
  if (count > kMatchSlots) count = kMatchSlots;
  for (int i = 0; i < count; ++i) {
    out.append(reinterpret_cast<const char*>(&season.Matches[static_cast<size_t>(i)]), kRecordSize);
  }
  return out;
}

SaveResult SaveSeason(Season& season, const std::string& path, std::string* reason,
                      const std::function<bool()>& unchanged) {
  // Nothing is written that the program could not load again.
  std::string problem = SeasonHeaderProblem(season.Header);
  if (!problem.empty()) {
    SetReason(reason, std::move(problem));
    return SaveResult::Refused;
  }
  // Declared outside the if so that the lock lasts through the write below.
  FileLock lock;
  if (unchanged) {
    std::filesystem::path target;
    if (!FinalTarget(PathFromUtf8(path), target, reason) ||
        !LockFileToReplace(target, lock, reason)) {
      return SaveResult::NotCreated;
    }
    if (!unchanged()) {
      SetReason(reason, "the file has been changed by another program");
      return SaveResult::Changed;
    }
  }
  if (!WriteFileWhole(PathFromUtf8(path), SeasonFileBytes(season), reason)) {
    return SaveResult::NotCreated;
  }
  season.SeasonPath = path;
  return SaveResult::Saved;
}

}  // namespace zardi
