#include "app/module_image.h"

#include <elf.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace zardi {
namespace {

bool Fail(std::string* reason, std::string text) {
  if (reason != nullptr) *reason = std::move(text);
  return false;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Four lanes of 64-bit words side by side, a multiply a word and no lane waiting for another:
// the module's two megabytes cost a tenth of a millisecond at every start, where a hash of one
// byte after another, a chain of two million multiplies, took three.
class Checksum {
 public:
  void Add(const unsigned char* data, std::size_t n) {
    total_ += n;
    if (filled_ > 0) {
      const std::size_t take = std::min(n, sizeof block_ - filled_);
      std::memcpy(block_ + filled_, data, take);
      filled_ += take;
      data += take;
      n -= take;
      if (filled_ < sizeof block_) return;
      Mix(lanes_, block_);
      filled_ = 0;
    }
    // Whole blocks straight from the caller's bytes; only what is left over is gathered.
    for (; n >= sizeof block_; data += sizeof block_, n -= sizeof block_) Mix(lanes_, data);
    std::memcpy(block_, data, n);
    filled_ = n;
  }
  std::uint64_t Value() const {
    std::uint64_t lanes[4] = {lanes_[0], lanes_[1], lanes_[2], lanes_[3]};
    unsigned char tail[sizeof block_] = {};
    std::memcpy(tail, block_, filled_);
    Mix(lanes, tail);
    std::uint64_t hash = total_;
    for (const std::uint64_t lane : lanes) hash = Scramble(hash ^ lane);
    return hash;
  }

 private:
  static constexpr std::uint64_t kPrime = 1099511628211ull;
  static std::uint64_t Scramble(std::uint64_t v) {
    v *= kPrime;
    return v ^ (v >> 29);
  }
  static void Mix(std::uint64_t (&lanes)[4], const unsigned char* block) {
    for (int i = 0; i < 4; ++i) {
      std::uint64_t word;
      std::memcpy(&word, block + 8 * i, sizeof word);
      lanes[i] = Scramble(lanes[i] ^ word);
    }
  }

  std::uint64_t lanes_[4] = {14695981039346656037ull, 1, 2, 3};
  unsigned char block_[32] = {};
  std::size_t filled_ = 0;
  std::uint64_t total_ = 0;
};

bool ReadAt(std::FILE* f, std::uint64_t offset, void* into, std::size_t n) {
  return std::fseek(f, static_cast<long>(offset), SEEK_SET) == 0 && std::fread(into, 1, n, f) == n;
}

}  // namespace

bool ReadModuleImage(const std::filesystem::path& file, ModuleImage& image, std::string* reason) {
  const std::unique_ptr<std::FILE, FileCloser> f(std::fopen(file.c_str(), "rb"));
  if (!f) return Fail(reason, "cannot be read");
  std::fseek(f.get(), 0, SEEK_END);
  const long end = std::ftell(f.get());
  const std::uint64_t size = end < 0 ? 0 : static_cast<std::uint64_t>(end);
  Elf64_Ehdr header{};
  if (!ReadAt(f.get(), 0, &header, sizeof header) ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
      header.e_type != ET_DYN || header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0) {
    return Fail(reason, "is not a shared object of this system");
  }
  std::vector<Elf64_Phdr> segments(header.e_phnum);
  if (!ReadAt(f.get(), header.e_phoff, segments.data(), segments.size() * sizeof(Elf64_Phdr))) {
    return Fail(reason, "is " + std::to_string(size) + " bytes, cut short in its headers");
  }
  // Where the section headers are is no part of what is loaded, and stripping the module moves
  // them: the header counts without it, wherever its bytes are counted.
  Elf64_Ehdr counted = header;
  counted.e_shoff = 0;
  counted.e_shnum = 0;
  counted.e_shstrndx = 0;
  const auto* countedBytes = reinterpret_cast<const unsigned char*>(&counted);
  Checksum sum;
  sum.Add(countedBytes, sizeof counted);
  sum.Add(reinterpret_cast<const unsigned char*>(segments.data()),
          segments.size() * sizeof(Elf64_Phdr));
  std::uint64_t loaded = 0;
  for (const Elf64_Phdr& segment : segments) {
    if (segment.p_type != PT_LOAD) continue;
    if (segment.p_offset + segment.p_filesz < segment.p_offset) {
      return Fail(reason, "is not a shared object of this system");
    }
    loaded = std::max<std::uint64_t>(loaded, segment.p_offset + segment.p_filesz);
  }
  // A segment that the file does not hold whole is mapped all the same, and the first touch of
  // the missing part kills the program (SIGBUS).
  if (size < loaded) {
    return Fail(reason, "is " + std::to_string(size) + " bytes, not the " + std::to_string(loaded) +
                            " its segments take");
  }
  std::vector<unsigned char> chunk(1 << 16);
  for (const Elf64_Phdr& segment : segments) {
    if (segment.p_type != PT_LOAD) continue;
    std::uint64_t offset = segment.p_offset;
    std::uint64_t left = segment.p_filesz;
    while (left > 0) {
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size()));
      if (!ReadAt(f.get(), offset, chunk.data(), n)) return Fail(reason, "cannot be read");
      for (std::uint64_t at = offset; at < offset + n && at < sizeof counted; ++at) {
        chunk[at - offset] = countedBytes[at];
      }
      sum.Add(chunk.data(), n);
      offset += n;
      left -= n;
    }
  }
  image.loadedBytes = loaded;
  image.checksum = sum.Value();
  return true;
}

}  // namespace zardi
