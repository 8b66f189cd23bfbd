#include "files/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "files/file_reasons.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#endif

namespace zardi {
namespace {

// The C library's files, not streams: a stream throws from deep inside a read of a file that
// opens but cannot be read (/proc/self/mem), and hides the system's reason of a failure.
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
  const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
  return _wfopen(path.c_str(), wideMode.c_str());
#else
  return std::fopen(path.c_str(), mode);
#endif
}

using file_reasons::Fail;
using file_reasons::Reason;
using file_reasons::SystemReason;

// Only a regular file is read: a folder has no bytes, and a device or a pipe may never end or
// never answer.
bool CheckReadable(const std::filesystem::path& path, std::string* reason) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (ec) return Fail(reason, Reason(ec));
  if (std::filesystem::is_directory(status)) {
    return Fail(reason, std::make_error_code(std::errc::is_a_directory).message());
  }
  if (!std::filesystem::is_regular_file(status)) return Fail(reason, "not a regular file");
  return true;
}

}  // namespace

std::FILE* CreateNewFile(const std::filesystem::path& path) {
#ifdef _WIN32
  // msvcrt, the C library of mingw programs, takes fopen's "x" for an unknown letter and opens an
  // existing file all the same; the exclusive create of the system does what "x" means.
  const int fd =
      _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (fd < 0) return nullptr;
  std::FILE* f = _fdopen(fd, "wb");
  if (f == nullptr) {
    const int error = errno;
    _close(fd);
    _wremove(path.c_str());
    errno = error;
  }
  return f;
#else
  return std::fopen(path.c_str(), "wbx");
#endif
}

std::filesystem::path PathFromUtf8(const std::string& utf8) {
  return std::filesystem::u8path(utf8);
}

std::string Utf8FromPath(const std::filesystem::path& path) { return path.u8string(); }

ReadResult ReadFileWhole(const std::filesystem::path& path, std::string& bytes, std::string* reason,
                         std::size_t maxBytes) {
  if (!CheckReadable(path, reason)) return ReadResult::NotOpened;
  errno = 0;
  std::FILE* f = OpenFile(path, "rb");
  if (f == nullptr) {
    Fail(reason, SystemReason(errno, "the file cannot be opened"));
    return ReadResult::NotOpened;
  }
  std::string data;
  char chunk[1 << 16];
  bool failed = false;
  while (data.size() < maxBytes) {
    const std::size_t want = std::min(sizeof chunk, maxBytes - data.size());
    errno = 0;
    const std::size_t got = std::fread(chunk, 1, want, f);
    data.append(chunk, got);
    if (got < want) {
      failed = std::ferror(f) != 0;
      break;
    }
  }
  const int error = errno;
  std::fclose(f);
  if (failed) {
    Fail(reason, SystemReason(error, "the file cannot be read"));
    return ReadResult::NotOpened;
  }
  bytes = std::move(data);
  return ReadResult::Read;
}

}  // namespace zardi
