#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zardi {

// What identifies a file's content as the program last saw it: its size, its modification time
// and a hash of its bytes. The time alone misses a change within its resolution and a copy that
// keeps it; the hash alone would need the bytes read back on every comparison anyway.
struct FileStamp {
  bool exists = false;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type modified{};
  std::uint64_t hash = 0;

  bool operator==(const FileStamp& other) const {
    return exists == other.exists && size == other.size && modified == other.modified &&
           hash == other.hash;
  }
  bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

// The stamp of `path` whose bytes are `bytes` (as just read or written).
FileStamp StampOf(const std::filesystem::path& path, const std::string& bytes);

// The stamp of `path` as it is now, its bytes read afresh (up to `maxBytes`); a file that cannot
// be read has no stamp (exists false).
FileStamp CurrentStamp(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace zardi
