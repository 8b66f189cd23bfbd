#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zardi::testing {

// A fresh folder of its own for each test, removed with everything in it afterwards. The suites
// run in parallel, so no test writes under a fixed name anywhere else.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // A name inside the folder, as the program's UTF-8 path text.
  std::string File(const std::string& name) const;
  // The names of the folder's entries, sorted: what a test left behind.
  std::vector<std::string> Entries() const;

 private:
  std::filesystem::path path_;
};

// The bytes of a file; throws when it cannot be read, so a test never compares against nothing.
std::string ReadBytes(const std::string& path);
// Writes the bytes as the whole file; throws when that fails.
void WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace zardi::testing
