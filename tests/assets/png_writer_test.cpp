// The contact sheet's PNG files read back as the image that was written.
#include <gtest/gtest.h>
#include <zlib.h>

#include "png_writer.h"

namespace {

uint32_t be32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

TEST(PngWriter, ChunksCarryValidChecksumsAndThePixels) {
  sheet::RgbImage image(3, 2);
  image.set(0, 0, 255, 0, 0);
  image.set(2, 1, 1, 2, 3);
  const std::vector<uint8_t> png = sheet::encodePng(image);
  ASSERT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
  std::vector<uint8_t> idat;
  size_t at = 8;
  std::vector<std::string> order;
  while (at + 12 <= png.size()) {
    const uint32_t size = be32(png, at);
    const std::string type(png.begin() + std::ptrdiff_t(at + 4), png.begin() + std::ptrdiff_t(at + 8));
    order.push_back(type);
    EXPECT_EQ(be32(png, at + 8 + size), uint32_t(crc32(0, png.data() + at + 4, uInt(size + 4)))) << type;
    if (type == "IHDR") {
      EXPECT_EQ(be32(png, at + 8), 3u);
      EXPECT_EQ(be32(png, at + 12), 2u);
      EXPECT_EQ(png[at + 17], 2);
    }
    if (type == "IDAT") idat.assign(png.begin() + std::ptrdiff_t(at + 8), png.begin() + std::ptrdiff_t(at + 8 + size));
    at += 12 + size;
  }
  EXPECT_EQ(order, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  std::vector<uint8_t> raw(2 * (1 + 9));
  uLongf rawSize = uLongf(raw.size());
  ASSERT_EQ(uncompress(raw.data(), &rawSize, idat.data(), uLong(idat.size())), Z_OK);
  EXPECT_EQ(rawSize, raw.size());
  EXPECT_EQ((std::vector<uint8_t>(raw.begin(), raw.begin() + 4)), (std::vector<uint8_t>{0, 255, 0, 0}));
  EXPECT_EQ((std::vector<uint8_t>(raw.end() - 3, raw.end())), (std::vector<uint8_t>{1, 2, 3}));
}

}  // namespace
