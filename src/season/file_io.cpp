#include "season/file_io.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#ifndef NOMINMAX
#define NOMINMAX  // std::min, not the macro
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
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

// What errno says, or `otherwise` when the library left it unset.
std::string SystemReason(int error, const char* otherwise) {
  return error != 0 ? std::generic_category().message(error) : std::string(otherwise);
}

// An error in the words of errno, on every system: Windows's own texts of its error codes come in
// the ANSI code page and the user's language, not in UTF-8.
std::string Reason(const std::error_code& ec) { return ec.default_error_condition().message(); }

bool Fail(std::string* reason, std::string text) {
  if (reason != nullptr) *reason = std::move(text);
  return false;
}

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

// Names for temporary files that neither another save of this run nor another run picks: a
// number drawn once per run and a counter.
std::string TemporarySuffix() {
  static const unsigned run = std::random_device{}();
  static std::atomic<unsigned> counter{0};
  char buf[40];
  std::snprintf(buf, sizeof buf, ".~%08x-%u.tmp", run, counter++);
  return buf;
}

// Creates a file that did not exist before ("x": never one the user has), under a fresh name
// beside `path`.
std::FILE* CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temp,
                           std::string* reason) {
  constexpr int kAttempts = 16;
  for (int i = 0; i < kAttempts; ++i) {
    temp = path;
    temp += TemporarySuffix();
    errno = 0;
    if (std::FILE* f = CreateNewFile(temp)) return f;
    if (errno != EEXIST) {
      Fail(reason, SystemReason(errno, "the file cannot be created"));
      return nullptr;
    }
  }
  Fail(reason, std::make_error_code(std::errc::file_exists).message());
  return nullptr;
}

// The new file takes the target's name in one step, replacing the old file. Windows refuses a
// rename onto an existing file unless told to replace it, and may otherwise copy across drives,
// which is no one step; write-through returns only once the rename itself is on the disk, what
// flushing the folder does elsewhere.
std::error_code RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
#ifdef _WIN32
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ec.assign(static_cast<int>(GetLastError()), std::system_category());
    // Windows says "access denied" where the target is a folder; the reason is the folder.
    std::error_code ignored;
    if (std::filesystem::is_directory(to, ignored))
      ec = std::make_error_code(std::errc::is_a_directory);
  }
#else
  std::filesystem::rename(from, to, ec);
#endif
  return ec;
}

bool SyncToDisk(std::FILE* f) {
#ifdef _WIN32
  return _commit(_fileno(f)) == 0;
#else
  return fsync(fileno(f)) == 0;
#endif
}

// The rename itself is a change of the folder; where the system lets a folder be flushed, it is.
void SyncFolder(const std::filesystem::path& file) {
#ifndef _WIN32
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
#else
  (void)file;
#endif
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

bool WriteFileWhole(const std::filesystem::path& path, std::string_view bytes,
                    std::string* reason) {
  return WriteFileWholeThrough(path, bytes, reason, [](std::FILE* f, const char* data, size_t n) {
    return std::fwrite(data, 1, n, f);
  });
}

bool WriteFileWholeThrough(const std::filesystem::path& path, std::string_view bytes,
                           std::string* reason, const WriteBytes& write) {
  if (path.empty()) {
    return Fail(reason, std::make_error_code(std::errc::no_such_file_or_directory).message());
  }
  std::filesystem::path temp;
  std::FILE* f = CreateTemporary(path, temp, reason);
  if (f == nullptr) return false;
  const auto discard = [&temp, reason](std::string why) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return Fail(reason, std::move(why));
  };
  errno = 0;
  // The bytes reach the disk before the new file takes the old one's name, so that a crash or a
  // power cut leaves one whole file or the other.
  const bool written =
      write(f, bytes.data(), bytes.size()) == bytes.size() && std::fflush(f) == 0 && SyncToDisk(f);
  const int writeError = errno;
  errno = 0;
  const bool closed = std::fclose(f) == 0;
  const int closeError = errno;
  if (!written) return discard(SystemReason(writeError, "the file cannot be written"));
  if (!closed) return discard(SystemReason(closeError, "the file cannot be written"));
  if (const std::error_code ec = RenameOver(temp, path)) return discard(Reason(ec));
  SyncFolder(path);
  return true;
}

}  // namespace zardi
