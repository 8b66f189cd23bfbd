#include "files/file_stamp.h"

#include <system_error>

#include "files/file_io.h"

namespace zardi {
namespace {

// FNV-1a: enough to tell one content from another; nothing here is kept from an adversary.
std::uint64_t HashOf(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

FileStamp StampOf(const std::filesystem::path& path, const std::string& bytes) {
  FileStamp stamp;
  std::error_code ec;
  stamp.modified = std::filesystem::last_write_time(path, ec);
  if (ec) return stamp;
  stamp.exists = true;
  stamp.size = bytes.size();
  stamp.hash = HashOf(bytes);
  return stamp;
}

FileStamp CurrentStamp(const std::filesystem::path& path, std::size_t maxBytes) {
  std::string bytes;
  if (ReadFileWhole(path, bytes, nullptr, maxBytes) != ReadResult::Read) return {};
  return StampOf(path, bytes);
}

}  // namespace zardi
