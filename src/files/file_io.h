#pragma once

#include <cstddef>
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
};

bool WriteFileWholeWith(const std::filesystem::path& path, std::string_view bytes,
                        std::string* reason, const WriteHooks& hooks);

// WriteFileWhole with only the writing of the bytes given.
bool WriteFileWholeThrough(const std::filesystem::path& path, std::string_view bytes,
                           std::string* reason, const WriteBytes& write);

// Whether `name` is one of the temporary names a save of a file called `target` gives its new
// content ("season.kom.~0123abcd-7.tmp"): what a save looks for to clear leftovers of its own.
bool IsTemporaryNameOf(const std::string& name, const std::string& target);

}  // namespace zardi
