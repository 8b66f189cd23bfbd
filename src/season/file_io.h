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

// Writes a temporary file beside the target (under a name of its own that no existing file
// has) and renames it over the target, so the target is either the old file or the complete
// new one. Returns false, with the system's reason in *reason, when any step fails; the old
// file is then untouched and the temporary file removed.
bool WriteFileWhole(const std::filesystem::path& path, std::string_view bytes,
                    std::string* reason = nullptr);

// WriteFileWhole with the writing of the bytes given, so that a test can make it fail part way.
using WriteBytes = std::function<std::size_t(std::FILE*, const char*, std::size_t)>;
bool WriteFileWholeThrough(const std::filesystem::path& path, std::string_view bytes,
                           std::string* reason, const WriteBytes& write);

}  // namespace zardi
