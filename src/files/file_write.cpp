// The whole-file write every save goes through: the season, the memo, the report, the export.
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cwchar>
#include <random>
#include <string>
#include <system_error>
#include <thread>

#include "files/file_io.h"
#include "files/file_reasons.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#ifndef NOMINMAX
#define NOMINMAX  // std::min, not the macro
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zardi {
namespace {

namespace fs = std::filesystem;

using file_reasons::Fail;
using file_reasons::Reason;
using file_reasons::SystemReason;

void Reached(const WriteHooks& hooks, WriteStep step) {
  if (hooks.step) hooks.step(step);
}

// Neither system's lock call has a wait that ends: a lock is asked for again and again, at first
// often (another program's change takes a few milliseconds), until the wait is over.
// `tryLock` says 1 for taken, 0 for held by another, -1 for a failure (errno or the system's
// last error set).
template <class TryLock>
int PollLock(const TryLock& tryLock, std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    const int got = tryLock();
    if (got != 0) return got;
    if (std::chrono::steady_clock::now() >= until) return 0;
    std::this_thread::sleep_for(pause);
    if (pause < std::chrono::milliseconds(16)) pause *= 2;
  }
}

constexpr const char* kLockedByAnother = "the file is locked by another program";

// Replacing files renamed over a name a lock is waited on: as many new locks as that may take.
constexpr int kLockAttempts = 64;

constexpr int kNameAttempts = 16;
constexpr int kMostLinks = 40;  // as many as the system itself follows

// Names for temporary files that neither another save of this run nor another run picks: a
// number drawn once per run and a counter. IsTemporaryNameOf knows them by this shape.
std::string TemporarySuffix() {
  static const unsigned run = std::random_device{}();
  static std::atomic<unsigned> counter{0};
  char buf[40];
  std::snprintf(buf, sizeof buf, ".~%08x-%u.tmp", run, counter++);
  return buf;
}

fs::path FolderOf(const fs::path& file) {
  fs::path folder = file.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

#ifdef _WIN32
// Windows has no folders whose files others may plant but not replace.
bool MayFollow(const fs::path&, std::string*) { return true; }
#else
// In a folder that others may write, where the sticky bit keeps each one's files their own (/tmp,
// a shared folder), anyone can plant a link by the name a save writes ("match.htm"), and the save
// would then replace whatever file it names, one of the user's own among them. The system follows
// no such link of another user's for the program (protected symlinks); as the links are followed
// here, they are refused here too: only the user's own links and the folder owner's are followed.
bool MayFollow(const fs::path& link, std::string* reason) {
  struct stat linkStat {};
  struct stat folderStat {};
  if (lstat(link.c_str(), &linkStat) != 0 || stat(FolderOf(link).c_str(), &folderStat) != 0) {
    return true;  // what is not there any more the write itself will meet
  }
  const bool shared =
      (folderStat.st_mode & S_ISVTX) != 0 && (folderStat.st_mode & (S_IWGRP | S_IWOTH)) != 0;
  if (!shared || linkStat.st_uid == geteuid() || linkStat.st_uid == folderStat.st_uid) return true;
  return Fail(reason, "the name is a link of another user (uid " + std::to_string(linkStat.st_uid) +
                          ") in a folder others may write; it is not followed");
}
#endif

// The file a chain of links ends at: a save replaces that file, not the link, which the user made
// to keep the season somewhere else.
bool FollowLinks(const fs::path& path, fs::path& target, std::string* reason) {
  target = path;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(target, ec)) || ec) return true;
    if (!MayFollow(target, reason)) return false;
    const fs::path to = fs::read_symlink(target, ec);
    if (ec) return Fail(reason, Reason(ec));
    target = to.is_absolute() ? to : target.parent_path() / to;
  }
  return Fail(reason, std::make_error_code(std::errc::too_many_symbolic_link_levels).message());
}

struct Existing {
  bool exists = false;
  fs::perms perms = fs::perms::none;
};

// Decided before anything is written: replacing a pipe, a device or a folder by a file would
// break what the user has there, and a read-only file is one the user meant not to change.
bool CheckTarget(const fs::path& target, Existing& existing, std::string* reason) {
  std::error_code ec;
  const fs::file_status status = fs::status(target, ec);
  if (status.type() == fs::file_type::not_found) return true;
  if (ec) return Fail(reason, Reason(ec));
  switch (status.type()) {
    case fs::file_type::regular:
      break;
    case fs::file_type::directory:
      return Fail(reason, std::make_error_code(std::errc::is_a_directory).message());
    case fs::file_type::fifo:
      return Fail(reason, "not a regular file (a named pipe)");
    case fs::file_type::character:
    case fs::file_type::block:
      return Fail(reason, "not a regular file (a device)");
    case fs::file_type::socket:
      return Fail(reason, "not a regular file (a socket)");
    default:
      return Fail(reason, "not a regular file");
  }
  constexpr fs::perms anyWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if ((status.permissions() & anyWrite) == fs::perms::none) {
    return Fail(reason, "the file is read-only");
  }
  // The new file would take the name of one link only and the others would keep the old content;
  // writing into the shared file instead could be cut off halfway.
  const std::uintmax_t links = fs::hard_link_count(target, ec);
  if (!ec && links > 1) return Fail(reason, "the file has other hard links");
  existing.exists = true;
  existing.perms = status.permissions();
  return true;
}

#ifdef _WIN32

// A temporary file that a save still writes is open without sharing its deletion, so only a
// leftover of a program that has ended can be removed.
void RemoveIfStale(const fs::path& leftover) { DeleteFileW(leftover.c_str()); }

// Not shared at all while it is open: another save sees that it is held.
int CreateTemporary(const fs::path& target, fs::path& temp, std::string* reason) {
  for (int i = 0; i < kNameAttempts; ++i) {
    temp = target;
    temp += TemporarySuffix();
    errno = 0;
    const int fd = _wsopen(temp.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _SH_DENYRW,
                           _S_IREAD | _S_IWRITE);
    if (fd >= 0) return fd;
    if (errno != EEXIST) {
      Fail(reason, SystemReason(errno, "the file cannot be created"));
      return -1;
    }
  }
  Fail(reason, std::make_error_code(std::errc::file_exists).message());
  return -1;
}

// Windows refuses a rename onto an existing file unless told to replace it, and may otherwise copy
// across drives, which is no one step; write-through returns only once the rename itself is on the
// disk.
std::error_code RenameOver(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ec.assign(static_cast<int>(GetLastError()), std::system_category());
  }
  return ec;
}

bool WriteBeside(const fs::path& target, const Existing&, std::string_view bytes,
                 std::string* reason, const WriteHooks& hooks) {
  fs::path temp;
  const int fd = CreateTemporary(target, temp, reason);
  if (fd < 0) return false;
  Reached(hooks, WriteStep::Created);
  Reached(hooks, WriteStep::Named);
  std::FILE* f = _fdopen(fd, "wb");
  const auto discard = [&temp, reason](std::string why) {
    _wremove(temp.c_str());
    return Fail(reason, std::move(why));
  };
  if (f == nullptr) {
    const int error = errno;
    _close(fd);
    return discard(SystemReason(error, "the file cannot be written"));
  }
  errno = 0;
  bool written = hooks.write(f, bytes.data(), bytes.size()) == bytes.size() && std::fflush(f) == 0;
  if (written) Reached(hooks, WriteStep::Written);
  written = written && _commit(_fileno(f)) == 0;
  if (written) Reached(hooks, WriteStep::Synced);
  const int writeError = errno;
  errno = 0;
  // Closed before the rename: Windows renames no file that is open without sharing.
  const bool closed = std::fclose(f) == 0;
  const int closeError = errno;
  if (!written) return discard(SystemReason(writeError, "the file cannot be written"));
  if (!closed) return discard(SystemReason(closeError, "the file cannot be written"));
  if (const std::error_code ec = RenameOver(temp, target)) return discard(Reason(ec));
  Reached(hooks, WriteStep::Replaced);
  return true;
}

std::error_code LastError() {
  return std::error_code(static_cast<int>(GetLastError()), std::system_category());
}

// The name of the mutex that stands for a file: its full path, its letters in one case as the
// file system takes them, hashed. A file that a save replaces cannot be kept open with a lock in
// it, since Windows renames nothing over an open file.
std::wstring MutexNameOf(const fs::path& path) {
  std::wstring full(MAX_PATH, L'\0');
  DWORD n = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), &full[0], nullptr);
  if (n >= full.size()) {
    full.resize(n);
    n = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), &full[0], nullptr);
  }
  full.resize(n < full.size() ? n : 0);
  if (full.empty()) full = path.wstring();
  std::wstring lower(full.size(), L'\0');
  if (!full.empty() &&
      LCMapStringW(LOCALE_INVARIANT, LCMAP_LOWERCASE, full.c_str(), static_cast<int>(full.size()),
                   &lower[0], static_cast<int>(lower.size())) == 0) {
    lower = full;
  }
  std::uint64_t h = 14695981039346656037ull;
  for (const wchar_t c : lower) {
    h ^= static_cast<std::uint16_t>(c);
    h *= 1099511628211ull;
  }
  wchar_t name[64];
  std::swprintf(name, 64, L"Local\\zardi-ticket-file-%016llx", static_cast<unsigned long long>(h));
  return name;
}

}  // namespace

void FileLock::Release() {
  if (handle_ == kNone) return;
  const auto handle = reinterpret_cast<HANDLE>(handle_);
  if (mutex_) {
    ReleaseMutex(handle);
  } else {
    OVERLAPPED whole{};
    UnlockFileEx(handle, 0, 1, 0, &whole);
  }
  CloseHandle(handle);
  handle_ = kNone;
  mutex_ = false;
}

bool LockWithFile(const fs::path& lockFile, FileLock& lock, std::string* reason,
                  std::chrono::milliseconds wait) {
  lock.Release();
  const HANDLE file = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Fail(reason, Reason(LastError()));
  std::error_code failure;
  const int got = PollLock(
      [&] {
        OVERLAPPED first{};
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                       &first)) {
          return 1;
        }
        const DWORD error = GetLastError();
        if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) return 0;
        failure.assign(static_cast<int>(error), std::system_category());
        return -1;
      },
      wait);
  if (got != 1) {
    CloseHandle(file);
    return Fail(reason, got == 0 ? kLockedByAnother : Reason(failure));
  }
  lock.handle_ = reinterpret_cast<std::intptr_t>(file);
  return true;
}

bool LockFileToReplace(const fs::path& path, FileLock& lock, std::string* reason,
                       std::chrono::milliseconds wait) {
  lock.Release();
  const HANDLE mutex = CreateMutexW(nullptr, FALSE, MutexNameOf(path).c_str());
  if (mutex == nullptr) return Fail(reason, Reason(LastError()));
  const DWORD waited =
      WaitForSingleObject(mutex, static_cast<DWORD>(wait.count() > 0 ? wait.count() : 0));
  // An abandoned mutex is taken all the same: its program has ended.
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    const std::error_code error = LastError();
    CloseHandle(mutex);
    return Fail(reason, waited == WAIT_TIMEOUT ? kLockedByAnother : Reason(error));
  }
  lock.handle_ = reinterpret_cast<std::intptr_t>(mutex);
  lock.mutex_ = true;
  return true;
}

namespace {
#else

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

void FileLock::Release() {
  if (handle_ == kNone) return;
  // Closing the descriptor ends the lock.
  close(static_cast<int>(handle_));
  handle_ = kNone;
}

namespace {

int TryFlock(int fd) {
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return 1;
  return errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
}

}  // namespace

bool LockWithFile(const fs::path& lockFile, FileLock& lock, std::string* reason,
                  std::chrono::milliseconds wait) {
  lock.Release();
  int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0 && errno == EACCES) fd = open(lockFile.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return Fail(reason, SystemReason(errno, "the lock file cannot be opened"));
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return Fail(reason, "the lock file is not a regular file");
  }
  const int got = PollLock([fd] { return TryFlock(fd); }, wait);
  if (got != 1) {
    const int error = errno;
    close(fd);
    return Fail(reason, got == 0 ? kLockedByAnother : SystemReason(error, "no lock"));
  }
  lock.handle_ = fd;
  return true;
}

bool LockFileToReplace(const fs::path& path, FileLock& lock, std::string* reason,
                       std::chrono::milliseconds wait) {
  lock.Release();
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    // Opening starts nothing: not a pipe's writer (O_NONBLOCK), not a terminal's session.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      if (errno == ENOENT) return true;
      return Fail(reason, SystemReason(errno, "the file cannot be opened"));
    }
    struct stat held {};
    if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      // No file a save replaces: the save itself says why it does not write there.
      close(fd);
      return true;
    }
    const int got = PollLock([fd] { return TryFlock(fd); }, wait);
    if (got != 1) {
      const int error = errno;
      close(fd);
      return Fail(reason, got == 0 ? kLockedByAnother : SystemReason(error, "no lock"));
    }
    struct stat named {};
    if (stat(path.c_str(), &named) != 0) {
      close(fd);
      if (errno == ENOENT) return true;
      return Fail(reason, SystemReason(errno, "the file cannot be opened"));
    }
    if (SameFile(held, named)) {
      lock.handle_ = fd;
      return true;
    }
    close(fd);
  }
  return Fail(reason, kLockedByAnother);
}

namespace {

// A save holds a lock on its temporary file from before the file has a name until it has the
// target's, so a leftover that can be locked belongs to no running program.
void RemoveIfStale(const fs::path& leftover) {
  const int fd = open(leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat held {};
  struct stat named {};
  if (fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      lstat(leftover.c_str(), &named) == 0 && SameFile(held, named)) {
    unlink(leftover.c_str());
  }
  close(fd);
}

// A named temporary file, locked. Another save may find it in the moment between its creation
// and the lock and remove it as stale; the name is then no longer this file's, and another is
// taken.
int CreateTemporary(const fs::path& target, fs::path& temp, std::string* reason) {
  for (int i = 0; i < kNameAttempts; ++i) {
    temp = target;
    temp += TemporarySuffix();
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      Fail(reason, SystemReason(errno, "the file cannot be created"));
      return -1;
    }
    flock(fd, LOCK_EX);
    struct stat held {};
    struct stat named {};
    if (fstat(fd, &held) == 0 && lstat(temp.c_str(), &named) == 0 && SameFile(held, named)) {
      return fd;
    }
    close(fd);
  }
  Fail(reason, std::make_error_code(std::errc::file_exists).message());
  return -1;
}

// A file in `folder` that has no name, so that a save cut off before it is complete leaves
// nothing behind; -1 with errno when the system or the file system has no such files.
int OpenUnnamed(const fs::path& folder) {
#ifdef O_TMPFILE
  // Without /proc the file could never be given a name.
  if (access("/proc/self/fd", F_OK) != 0) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#else
  (void)folder;
  errno = EOPNOTSUPP;
  return -1;
#endif
}

// A kernel without unnamed files takes the flag for a folder's, a file system without them says so.
bool NoUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// There is no call that gives an unnamed file a name that is taken: it gets a free one beside the
// target first.
bool GiveName(int fd, const fs::path& target, fs::path& temp, std::string* reason) {
  char self[40];
  std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
  for (int i = 0; i < kNameAttempts; ++i) {
    fs::path name = target;
    name += TemporarySuffix();
    if (linkat(AT_FDCWD, self, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temp = std::move(name);
      return true;
    }
    if (errno != EEXIST) return Fail(reason, SystemReason(errno, "the file cannot be named"));
  }
  return Fail(reason, std::make_error_code(std::errc::file_exists).message());
}

// The owner and group too, where this process may give them (root saving a user's file), so that a
// save does not take the file from the one it belongs to; an ordinary user keeps at least the group
// where it is one of the user's. Neither is worth failing the save for.
void KeepOwner(int fd, const fs::path& target) {
  struct stat old {};
  if (stat(target.c_str(), &old) != 0 || fchown(fd, old.st_uid, old.st_gid) == 0) return;
  if (fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) return;
}

// The rename itself is a change of the folder; it is flushed too.
void SyncFolder(const fs::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool WriteBeside(const fs::path& target, const Existing& existing, std::string_view bytes,
                 std::string* reason, const WriteHooks& hooks) {
  const fs::path folder = FolderOf(target);
  fs::path temp;
  int fd = -1;
  if (hooks.unnamedTemporary) {
    fd = OpenUnnamed(folder);
    if (fd < 0 && !NoUnnamedFiles(errno)) {
      return Fail(reason, SystemReason(errno, "the file cannot be created"));
    }
    if (fd >= 0) flock(fd, LOCK_EX);  // before it has a name, so no save ever sees it unlocked
  }
  const bool unnamed = fd >= 0;
  if (!unnamed) {
    fd = CreateTemporary(target, temp, reason);
    if (fd < 0) return false;
  }
  std::FILE* f = fdopen(fd, "wb");
  if (f == nullptr) close(fd);
  // Closing last: the lock goes with it.
  const auto discard = [&temp, f, reason](std::string why) {
    if (!temp.empty()) unlink(temp.c_str());
    if (f != nullptr) std::fclose(f);
    return Fail(reason, std::move(why));
  };
  if (f == nullptr) return discard(SystemReason(errno, "the file cannot be written"));
  Reached(hooks, WriteStep::Created);
  if (!unnamed) Reached(hooks, WriteStep::Named);
  if (existing.exists) KeepOwner(fd, target);
  if (existing.exists && fchmod(fd, static_cast<mode_t>(existing.perms & fs::perms::all)) != 0) {
    return discard(SystemReason(errno, "the permissions cannot be kept"));
  }
  if (!existing.exists && hooks.ownerOnly && fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
    return discard(SystemReason(errno, "the permissions cannot be set"));
  }
  errno = 0;
  // The bytes reach the disk before the new file takes the old one's name, so that a crash or a
  // power cut leaves one whole file or the other.
  if (hooks.write(f, bytes.data(), bytes.size()) != bytes.size() || std::fflush(f) != 0) {
    return discard(SystemReason(errno, "the file cannot be written"));
  }
  Reached(hooks, WriteStep::Written);
  if (fsync(fd) != 0) return discard(SystemReason(errno, "the file cannot be written"));
  Reached(hooks, WriteStep::Synced);
  if (unnamed) {
    if (!GiveName(fd, target, temp, reason)) return discard(reason != nullptr ? *reason : "");
    Reached(hooks, WriteStep::Named);
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) return discard(Reason(ec));
  temp.clear();
  Reached(hooks, WriteStep::Replaced);
  SyncFolder(folder);
  // Every byte is on the disk already, and the file has its name: nothing a close could report
  // would change the save.
  std::fclose(f);
  return true;
}

#endif

// Leftovers of saves of this target that were cut off (a kill, a power cut).
void RemoveLeftovers(const fs::path& target) {
  const std::string name = target.filename().u8string();
  std::error_code ec;
  for (fs::directory_iterator it(FolderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path entry = it->path();
    std::error_code ignored;
    if (IsTemporaryNameOf(entry.filename().u8string(), name) &&
        fs::is_regular_file(fs::symlink_status(entry, ignored))) {
      RemoveIfStale(entry);
    }
  }
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsTemporaryNameOf(const std::string& name, const std::string& target) {
  const std::string head = target + ".~";
  const std::string tail = ".tmp";
  constexpr std::size_t kRunDigits = 8;
  if (name.size() < head.size() + kRunDigits + 2 + tail.size()) return false;
  if (name.compare(0, head.size(), head) != 0) return false;
  if (name.compare(name.size() - tail.size(), tail.size(), tail) != 0) return false;
  std::size_t i = head.size();
  for (std::size_t end = i + kRunDigits; i < end; ++i) {
    if (!IsHex(name[i])) return false;
  }
  if (name[i++] != '-') return false;
  const std::size_t counterEnd = name.size() - tail.size();
  if (i == counterEnd) return false;
  for (; i < counterEnd; ++i) {
    if (!IsDigit(name[i])) return false;
  }
  return true;
}

bool FinalTarget(const std::filesystem::path& path, std::filesystem::path& target,
                 std::string* reason) {
  return FollowLinks(path, target, reason);
}

FileLock::FileLock(FileLock&& other) noexcept : handle_(other.handle_), mutex_(other.mutex_) {
  other.handle_ = kNone;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    handle_ = other.handle_;
    mutex_ = other.mutex_;
    other.handle_ = kNone;
  }
  return *this;
}

bool WriteFileWhole(const std::filesystem::path& path, std::string_view bytes,
                    std::string* reason) {
  return WriteFileWholeWith(path, bytes, reason, WriteHooks{});
}

bool WriteFileWholeThrough(const std::filesystem::path& path, std::string_view bytes,
                           std::string* reason, const WriteBytes& write) {
  WriteHooks hooks;
  hooks.write = write;
  return WriteFileWholeWith(path, bytes, reason, hooks);
}

bool WriteFileWholeWith(const std::filesystem::path& path, std::string_view bytes,
                        std::string* reason, const WriteHooks& given) {
  if (path.empty()) {
    return Fail(reason, std::make_error_code(std::errc::no_such_file_or_directory).message());
  }
  WriteHooks hooks = given;
  if (!hooks.write) {
    hooks.write = [](std::FILE* f, const char* data, std::size_t n) {
      return std::fwrite(data, 1, n, f);
    };
  }
  fs::path target;
  if (!FollowLinks(path, target, reason)) return false;
  Existing existing;
  if (!CheckTarget(target, existing, reason)) return false;
  RemoveLeftovers(target);
  return WriteBeside(target, existing, bytes, reason, hooks);
}

}  // namespace zardi
