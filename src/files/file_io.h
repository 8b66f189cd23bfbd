#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace zardi {

// UTF-8 text to a path the operating system understands, on every platform.
std::filesystem::path PathFromUtf8(const std::string& utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

// Opens a new file for writing in binary mode, only if no file of that name exists: nullptr
// otherwise, with errno EEXIST (or the system's other reason).
std::FILE* CreateNewFile(const std::filesystem::path& path);

enum class ReadResult { Read, NotOpened };

inline constexpr std::size_t kNoByteLimit = std::numeric_limits<std::size_t>::max();

// The whole file or nothing: `bytes` changes only when the result is Read. Only a regular file
// is read; a folder, a device, a pipe, a missing or unreadable file, or a read error is
// NotOpened, with the system's reason in *reason ("No such file or directory", "Is a
// directory", "Permission denied", "not a regular file", ...). A file longer than maxBytes is
// read up to maxBytes bytes, no further; what that means is the caller's decision (ask for one
// byte more than the most you accept to tell a file that is too long).
ReadResult ReadFileWhole(const std::filesystem::path& path, std::string& bytes,
                         std::string* reason = nullptr, std::size_t maxBytes = kNoByteLimit);

// Writes the new content beside the target and gives it the target's name in one step, so the
// target is either the old file or the complete new one. A link is followed: the file it points to
// gets the bytes and the link stays; but not a link that neither this user nor the folder's owner
// made in a sticky folder that others may write (/tmp), which is refused ("the name is a link of
// another user ..."). An existing file keeps its permission bits. Refused, with
// nothing changed: a folder ("Is a directory"), anything else that is not a regular file ("not a
// regular file (a named pipe)", "... (a device)", "... (a socket)"), a file whose permission bits
// let no one write it ("the file is read-only", decided by the bits, whoever runs the program), and
// a file with other hard links ("the file has other hard links": replacing it would cut them off,
// and writing into it in place could leave half a file). Returns false, with the reason in *reason,
// when anything fails; the old file is then untouched and nothing of the save is left behind.
bool WriteFileWhole(const std::filesystem::path& path, std::string_view bytes,
                    std::string* reason = nullptr);

// The steps of a save, in order; WriteHooks::step is told of each once it is done.
enum class WriteStep {
  Created,   // the new file exists (without a name where the system allows it)
  Written,   // it holds every byte
  Synced,    // and they are on the disk
  Named,     // it has a temporary name beside the target (at once where it cannot be unnamed)
  Replaced,  // it has the target's name
};

// The writing of the bytes, so that a test can make it fail part way.
using WriteBytes = std::function<std::size_t(std::FILE*, const char*, std::size_t)>;

// What a test may change in a save: how the bytes are written, what happens after each step
// (a test stops the program there), and whether an unnamed file may be used.
struct WriteHooks {
  WriteBytes write;
  std::function<void(WriteStep)> step;
  bool unnamedTemporary = true;
  // A file the save creates is readable and writable by its owner alone (0600 where the system
  // has such modes), for a file that holds a secret; an existing one keeps its bits all the same.
  bool ownerOnly = false;
};

bool WriteFileWholeWith(const std::filesystem::path& path, std::string_view bytes,
                        std::string* reason, const WriteHooks& hooks);

// WriteFileWhole with only the writing of the bytes given.
bool WriteFileWholeThrough(const std::filesystem::path& path, std::string_view bytes,
                           std::string* reason, const WriteBytes& write);

// The file a chain of links at `path` ends at, the one a save writes (`path` itself when it is no
// link); false, with the reason, for a chain that loops or cannot be read.
bool FinalTarget(const std::filesystem::path& path, std::filesystem::path& target,
                 std::string* reason = nullptr);

// An exclusive lock between processes (and between the threads of one), held while the object
// lives: what keeps two programs from reading, changing and writing one file at the same time.
// flock on Linux, LockFileEx (and, for a file that is replaced, a named mutex) on Windows.
class FileLock {
 public:
  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return handle_ != kNone; }
  void Release();

 private:
  friend bool LockWithFile(const std::filesystem::path&, FileLock&, std::string*,
                           std::chrono::milliseconds);
  friend bool LockFileToReplace(const std::filesystem::path&, FileLock&, std::string*,
                                std::chrono::milliseconds);
  static constexpr std::intptr_t kNone = -1;
  std::intptr_t handle_ = kNone;  // a descriptor, or a Windows handle
  bool mutex_ = false;            // (Windows) the handle is a mutex's
};

// How long a lock is waited for: another program's change of a file takes milliseconds, so a lock
// held longer belongs to a program that hangs, and the change is given up with a reason.
inline constexpr std::chrono::milliseconds kLockWait{10000};

// Takes the exclusive lock of the lock file `lockFile`, which is created (its owner's alone) when
// it is missing and stays afterwards: a lock file removed while another program waits on it would
// let a third lock a new one at the same time. Waits up to `wait` while another holds it; false,
// with the reason ("... is locked by another program"), when it is not taken.
bool LockWithFile(const std::filesystem::path& lockFile, FileLock& lock,
                  std::string* reason = nullptr, std::chrono::milliseconds wait = kLockWait);

// Takes an exclusive lock on the file `path` names, for a save that replaces it (WriteFileWhole):
// other saves that lock it so wait until the new file has the name. A save that renames a new
// file over the name while this one waits leaves the lock on the file that lost the name, so the
// lock is taken again until it is held on the file the name has. Nothing to lock (true, the lock
// not held) when no regular file has the name; false, with the reason, when the lock is not taken.
bool LockFileToReplace(const std::filesystem::path& path, FileLock& lock,
                       std::string* reason = nullptr, std::chrono::milliseconds wait = kLockWait);

// Whether `name` is one of the temporary names a save of a file called `target` gives its new
// content ("season.kom.~0123abcd-7.tmp"): what a save looks for to clear leftovers of its own.
bool IsTemporaryNameOf(const std::string& name, const std::string& target);

}  // namespace zardi
