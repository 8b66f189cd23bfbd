#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zardi {

// UTF-8 text to a path the operating system understands, on every platform.
std::filesystem::path PathFromUtf8(const std::string& utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

enum class ReadResult { Read, NotOpened };

// The whole file or nothing: a directory or a read error counts as not opened.
ReadResult ReadFileWhole(const std::filesystem::path& path, std::string& bytes);

// Writes a temporary file beside the target and renames it over the target, so the target is
// either the old file or the complete new one. Returns false (old file untouched, temporary
// removed) when any step fails.
bool WriteFileWhole(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zardi
