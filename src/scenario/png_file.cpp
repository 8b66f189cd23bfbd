/*
 * Builds a whole PNG in memory and hands it to the file writer. EncodePng lays the pixels out as
 * rows of bytes, wraps them in a zlib stream that StoredZlib makes without compressing, and passes
 * each part to Chunk, which adds the length and checksum. The chunks go out in the order IHDR,
 * IDAT, IEND, which the format requires.
 */
#include "scenario/png_file.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "files/file_io.h"

namespace zardi {

namespace {

// Built once, on first use. Each entry is its index put through eight shift steps with the
// reflected CRC-32 polynomial, so Crc32 can take a byte at a time.
const std::array<std::uint32_t, 256>& CrcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

std::uint32_t Crc32(const std::string& bytes, std::size_t from) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = from; i < bytes.size(); ++i) {
    c = CrcTable()[(c ^ static_cast<unsigned char>(bytes[i])) & 0xFF] ^ (c >> 8);
  }
  return c ^ 0xFFFFFFFFu;
}

void PutBig32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// The length counts `data` alone, while the checksum covers the type and the data; `start` is
// therefore taken after the length is written. `type` must hold at least four characters.
void Chunk(std::string& out, const char* type, const std::string& data) {
  PutBig32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.append(type, 4);
  out += data;
  PutBig32(out, Crc32(out, start));
}

// A zlib stream of stored blocks: no compression, a block per 65535 bytes at most.
std::string StoredZlib(const std::string& raw) {
  constexpr std::size_t kBlock = 65535;
  std::string out;
  // zlib requires the two header bytes, read as one number, to be a multiple of 31: 0x7801 is
  // 30721, or 31 * 991.
  out.push_back(static_cast<char>(0x78));
  out.push_back(static_cast<char>(0x01));
  std::size_t pos = 0;
  // 70000 bytes make two blocks, of 65535 and 4465, and only the second is marked last. The test
  // stands at the end so that empty input still gets its one final block.
  do {
    const std::size_t n = std::min(kBlock, raw.size() - pos);
    const bool last = pos + n == raw.size();
    out.push_back(static_cast<char>(last ? 1 : 0));
    out.push_back(static_cast<char>(n & 0xFF));
    out.push_back(static_cast<char>(n >> 8));
    out.push_back(static_cast<char>(~n & 0xFF));
    out.push_back(static_cast<char>((~n >> 8) & 0xFF));
    out.append(raw, pos, n);
    pos += n;
  } while (pos < raw.size());
  // Adler-32 of the uncompressed bytes, which ends a zlib stream, high byte first unlike the block
  // lengths.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (unsigned char ch : raw) {
    a = (a + ch) % 65521;
    b = (b + a) % 65521;
  }
  PutBig32(out, (b << 16) | a);
  return out;
}

}  // namespace

std::string EncodePng(const RgbImage& image) {
  // The signs are checked first, so the product of sizes is taken only of positive numbers.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
    throw std::invalid_argument("an image of no pixels, or not as many as its size");
  }
  std::string out("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  PutBig32(header, static_cast<std::uint32_t>(image.width));
  PutBig32(header, static_cast<std::uint32_t>(image.height));
  header +=
      std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
  Chunk(out, "IHDR", header);
  std::string raw;
  raw.reserve(static_cast<std::size_t>(image.height) * (1 + 3 * image.width));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back('\0');  // no filter on the row
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.pixels[static_cast<std::size_t>(y) * image.width + x];
      raw.push_back(static_cast<char>((p >> 16) & 0xFF));
      raw.push_back(static_cast<char>((p >> 8) & 0xFF));
      raw.push_back(static_cast<char>(p & 0xFF));
    }
  }
  Chunk(out, "IDAT", StoredZlib(raw));
  Chunk(out, "IEND", std::string());
  return out;
}

bool WritePngFile(const std::string& utf8Path, const RgbImage& image, std::string* reason) {
  return WriteFileWhole(PathFromUtf8(utf8Path), EncodePng(image), reason);
}

}  // namespace zardi
