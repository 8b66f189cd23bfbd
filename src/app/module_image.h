#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zardi {

// What identifies the window module the program was built with: the bytes the dynamic loader
// maps of it (its ELF program segments, headers included), their length and a checksum. Only
// those are counted, so that the module stripped of its symbols for a package is the same module;
// a module cut short, damaged or of another build is not.
struct ModuleImage {
  std::uint64_t loadedBytes = 0;  // the end of the last segment in the file
  std::uint64_t checksum = 0;     // FNV-1a of the segments' bytes, in the order of their headers

  bool operator==(const ModuleImage& other) const {
    return loadedBytes == other.loadedBytes && checksum == other.checksum;
  }
  bool operator!=(const ModuleImage& other) const { return !(*this == other); }
};

// The image of the shared object at `file`; false, with the reason ("is 1000 bytes, not the
// 1437000 its segments take"), for a file that is not one of this system's shared objects or
// that ends before its segments do. Nothing of it is mapped or run.
bool ReadModuleImage(const std::filesystem::path& file, ModuleImage& image, std::string* reason);

}  // namespace zardi
