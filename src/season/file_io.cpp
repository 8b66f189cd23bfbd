#include "season/file_io.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace zardi {

std::filesystem::path PathFromUtf8(const std::string& utf8) {
  return std::filesystem::u8path(utf8);
}

std::string Utf8FromPath(const std::filesystem::path& path) { return path.u8string(); }

ReadResult ReadFileWhole(const std::filesystem::path& path, std::string& bytes) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return ReadResult::NotOpened;
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return ReadResult::NotOpened;
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return ReadResult::NotOpened;
  bytes = std::move(data);
  return ReadResult::Read;
}

bool WriteFileWhole(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out.fail()) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return false;
  }
  return true;
}

}  // namespace zardi
