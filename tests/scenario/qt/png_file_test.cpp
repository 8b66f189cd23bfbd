/*
 * Checks the PNG encoder by letting Qt decode its bytes, then the file writer, both when it
 * succeeds and when the folder does not exist. Pixels are 0xRRGGBB numbers, stored row by row from
 * the top.
 */
#include "scenario/png_file.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace zardi::test {
namespace {

// Qt's own PNG reader decodes what the encoder wrote, pixel for pixel: an image wider than one
// stored block of deflate needs (65535 bytes), so the blocks' seams are crossed too.
TEST(PngFile, AnotherReaderDecodesEveryPixelAcrossTheStoredBlocks) {
  struct Case {
    int width;
    int height;
  };
  // Even at three bytes a pixel, 300 x 120 makes 108000 bytes of colour, which is past the 65535
  // of one block; the two small sizes stay within it.
  for (const Case& c : {Case{1, 1}, Case{3, 2}, Case{300, 120}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    RgbImage image;
    image.width = c.width;
    image.height = c.height;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        // Each channel follows a different rule, so swapped channels or axes show up: x = 2, y = 1
        // gives 0x0E0D03. The masks keep a channel from spilling into the next; x = 40 gives 280,
        // which wraps to 24.
        image.pixels.push_back(static_cast<std::uint32_t>((x * 7) & 0xFF) << 16 |
                               static_cast<std::uint32_t>((y * 13) & 0xFF) << 8 |
                               static_cast<std::uint32_t>((x + y) & 0xFF));
      }
    }
    const std::string bytes = EncodePng(image);
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                     static_cast<int>(bytes.size()), "PNG"));
    ASSERT_EQ(decoded.width(), c.width);
    ASSERT_EQ(decoded.height(), c.height);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        // QImage returns the alpha byte on top, and the mask drops it.
        ASSERT_EQ(decoded.pixel(x, y) & 0xFFFFFFu,
                  image.pixels[static_cast<std::size_t>(y) * c.width + x])
            << x << "," << y;
      }
    }
  }
}

TEST(PngFile, AnImageOfNoPixelsOrTooFewIsRefused) {
  RgbImage empty;
  EXPECT_THROW(EncodePng(empty), std::invalid_argument);
  RgbImage short_;
  short_.width = 2;
  short_.height = 2;
  // Three pixels where 2 x 2 needs four.
  short_.pixels = {1, 2, 3};
  EXPECT_THROW(EncodePng(short_), std::invalid_argument);
}

TEST(PngFile, IsWrittenWholeWhereItIsAsked) {
  testing::TempDir dir;
  RgbImage image;
  image.width = 2;
  image.height = 1;
  image.pixels = {0xFF0000, 0x0000FF};
  const std::string path = dir.File("снимок.png");
  std::string reason;
  ASSERT_TRUE(WritePngFile(path, image, &reason)) << reason;
  QImage read(QString::fromUtf8(path.c_str()));
  ASSERT_FALSE(read.isNull());
  EXPECT_EQ(read.pixel(0, 0) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(read.pixel(1, 0) & 0xFFFFFFu, 0x0000FFu);
  EXPECT_FALSE(WritePngFile(dir.File("нет/x.png"), image, &reason));
  EXPECT_FALSE(reason.empty());
  // The failed write must leave nothing behind, and the successful one nothing but its own file.
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"снимок.png"});
}

}  // namespace
}  // namespace zardi::test
