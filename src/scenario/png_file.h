#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zardi {

// An image as a screenshot holds it: `width` x `height` pixels, rows from the top, each pixel
// 0xRRGGBB.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// The image as the bytes of a PNG file: 8-bit RGB, the pixel data in stored (uncompressed)
// deflate blocks, so that it needs no compression library and every viewer reads it.
std::string EncodePng(const RgbImage& image);

// Writes the PNG file whole or not at all; false, with the reason in `reason`, when it cannot.
bool WritePngFile(const std::string& utf8Path, const RgbImage& image, std::string* reason);

}  // namespace zardi
