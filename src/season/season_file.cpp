#include "season/season_file.h"

#include <cstring>

#include "season/file_io.h"

namespace zardi {
namespace {

int32_t ReadInt32(const std::string& bytes, size_t offset) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = (v << 8) | static_cast<uint8_t>(bytes[offset + static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}

void AppendInt32(std::string& out, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

LoadResult LoadSeason(Season& season, const LoadNotifications& notify) {
  std::string bytes;
  if (ReadFileWhole(PathFromUtf8(season.SeasonPath), bytes) != ReadResult::Read) {
    return LoadResult::NotOpened;
  }
  if (bytes.size() < static_cast<size_t>(kHeaderSize)) return LoadResult::FormatError;

  TSeasonHeader header;
  std::memcpy(header.TeamName, bytes.data(), kTeamNameSize);
  header.Division = ReadInt32(bytes, 50);
  header.MatchCount = ReadInt32(bytes, 54);
  header.Season = ReadInt32(bytes, 58);
  header.SkipIntertoto = static_cast<uint8_t>(bytes[62]);
  header.TeamId = ReadInt32(bytes, 63);
  header.Constant = ReadInt32(bytes, 67);

  if (header.Season < kSeasonMin || header.Season > kSeasonMax) return LoadResult::FormatError;
  if (header.TeamId < 0 || header.TeamId > kTeamIdMax) return LoadResult::FormatError;
  if (header.MatchCount < 1 || header.MatchCount > kMaxMatches) return LoadResult::FormatError;
  const size_t needed = kHeaderSize + static_cast<size_t>(kRecordSize) * header.MatchCount;
  if (bytes.size() < needed) return LoadResult::FormatError;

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
  std::string out(h.TeamName, kTeamNameSize);
  AppendInt32(out, h.Division);
  AppendInt32(out, h.MatchCount);
  AppendInt32(out, h.Season);
  out += static_cast<char>(h.SkipIntertoto);
  AppendInt32(out, h.TeamId);
  AppendInt32(out, h.Constant);
  int count = h.MatchCount;
  if (count < 0) count = 0;
  if (count > kMatchSlots) count = kMatchSlots;
  for (int i = 0; i < count; ++i) {
    out.append(reinterpret_cast<const char*>(&season.Matches[static_cast<size_t>(i)]), kRecordSize);
  }
  return out;
}

SaveResult SaveSeason(Season& season, const std::string& path) {
  if (!WriteFileWhole(PathFromUtf8(path), SeasonFileBytes(season))) return SaveResult::NotCreated;
  season.SeasonPath = path;
  return SaveResult::Saved;
}

}  // namespace zardi
