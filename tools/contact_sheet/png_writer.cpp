/*
 * Encodes an RgbImage as a minimal PNG. Each row of 8-bit RGB gets filter byte 0, all rows are
 * compressed as one zlib stream at level 9, and the result is wrapped in IHDR, a single IDAT and
 * IEND chunks, each with its length and CRC. savePng writes the bytes to a file and throws if the
 * stream has failed.
 */
#include "png_writer.h"

#include <zlib.h>

#include <fstream>
#include <stdexcept>

namespace sheet {
namespace {

// Writes the value big-endian, as PNG requires: 0x0102 becomes 00 00 01 02.
void put32(std::vector<uint8_t>& o, uint32_t v) {
  for (int i = 3; i >= 0; --i) o.push_back(uint8_t(v >> (8 * i)));
}

void chunk(std::vector<uint8_t>& o, const char* type, const std::vector<uint8_t>& data) {
  put32(o, uint32_t(data.size()));
  const size_t typeAt = o.size();
  for (int i = 0; i < 4; ++i) o.push_back(uint8_t(type[i]));
  o.insert(o.end(), data.begin(), data.end());
  // The CRC covers the type and the data but not the length, which is why it starts at typeAt.
  put32(o, uint32_t(crc32(0, o.data() + typeAt, uInt(o.size() - typeAt))));
}

}  // namespace

std::vector<uint8_t> encodePng(const RgbImage& image) {
  std::vector<uint8_t> raw;
  raw.reserve(size_t(image.height) * (size_t(image.width) * 3 + 1));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // no filter
    // Each row is read as width * 3 bytes of rgb, starting at byte y * width * 3.
    const auto row = image.rgb.begin() + std::ptrdiff_t(size_t(y) * image.width * 3);
    raw.insert(raw.end(), row, row + image.width * 3);
  }
  // compressBound gives the worst-case size; compress2 updates packedSize to the real size, which
  // the resize then keeps.
  uLongf packedSize = compressBound(uLong(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 9) != Z_OK)
    throw std::runtime_error("PNG: compression failed");
  packed.resize(packedSize);

  std::vector<uint8_t> o = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  put32(header, uint32_t(image.width));
  put32(header, uint32_t(image.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter, no interlace
  chunk(o, "IHDR", header);
  chunk(o, "IDAT", packed);
  chunk(o, "IEND", {});
  return o;
}

void savePng(const std::string& path, const RgbImage& image) {
  const std::vector<uint8_t> bytes = encodePng(image);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // The stream is checked once after the write, so a failed open and a failed write both throw.
  if (!out) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace sheet
