/*
 * Gives a test its own folder under the system's temporary one and reads and writes whole files as
 * raw bytes. The constructor claims the folder and the destructor removes it, so the object must
 * outlive every use of its paths. Names go in and out as UTF-8 text.
 */
#include "support/temp_dir.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace zardi::testing {

TempDir::TempDir() {
  std::random_device rd;
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  // create_directory says whether the folder is new, so two tests never share one.
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = base / ("zardi-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    // False means the name is already taken, and another is tried; other errors throw.
    if (std::filesystem::create_directory(path_)) return;
  }
  throw std::runtime_error("no fresh temporary folder in " + base.u8string());
}

TempDir::~TempDir() {
  // The error_code overloads keep filesystem errors from throwing out of the destructor.
  std::error_code ec;
  // A test may have taken permissions away to provoke a failure; removal needs them back.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Runs before the iterator steps on, since that step opens a subfolder and needs its
    // permissions.
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  }
  // The walk yields only what is inside the folder, so the folder itself is handled here.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::File(const std::string& name) const {
  return (path_ / std::filesystem::u8path(name)).u8string();
}

std::vector<std::string> TempDir::Entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename().u8string());
  }
  // directory_iterator promises no order, and tests need a stable one.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
  if (!in) throw std::runtime_error("test cannot read " + path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(std::filesystem::u8path(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a write that fails only then is still seen by the check below.
  out.close();
  if (!out) throw std::runtime_error("test cannot write " + path);
}

}  // namespace zardi::testing
