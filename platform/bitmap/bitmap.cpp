#include "bitmap.h"

#include <fstream>
#include <iterator>

namespace plat {
namespace {

uint32_t u32(std::span<const uint8_t> b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}
uint16_t u16(std::span<const uint8_t> b, size_t at) { return uint16_t(b[at] | (b[at + 1] << 8)); }

void put32(std::vector<uint8_t>& o, uint32_t v) {
  for (int i = 0; i < 4; ++i) o.push_back(uint8_t(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& o, uint16_t v) {
  o.push_back(uint8_t(v));
  o.push_back(uint8_t(v >> 8));
}

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;

}  // namespace

IndexedBitmap readBmp(std::span<const uint8_t> b) {
  if (b.size() < kFileHeader + kInfoHeader || b[0] != 'B' || b[1] != 'M')
    throw BitmapError("not a BMP file");
  const uint32_t dataOffset = u32(b, 10);
  const uint32_t infoSize = u32(b, 14);
  const int32_t width = int32_t(u32(b, 18));
  const int32_t rawHeight = int32_t(u32(b, 22));
  const uint16_t bits = u16(b, 28);
  const uint32_t compression = u32(b, 30);
  uint32_t colours = u32(b, 46);
  if (infoSize < kInfoHeader) throw BitmapError("unsupported BMP header");
  if (bits != 8) throw BitmapError("not an 8-bit palette bitmap (" + std::to_string(bits) + " bits)");
  if (compression != 0) throw BitmapError("compressed bitmaps are not supported");
  if (width <= 0 || rawHeight == 0 || width > 8192 || rawHeight > 8192 || rawHeight < -8192)
    throw BitmapError("bad bitmap size");
  if (colours == 0) colours = 256;
  if (colours > 256) throw BitmapError("palette larger than 256 colours");
  const size_t paletteAt = kFileHeader + infoSize;
  if (paletteAt + size_t(colours) * 4 > b.size()) throw BitmapError("palette runs past the end");

  IndexedBitmap bmp;
  bmp.width = width;
  bmp.height = rawHeight < 0 ? -rawHeight : rawHeight;
  bmp.palette.resize(colours);
  for (uint32_t i = 0; i < colours; ++i) {
    const size_t at = paletteAt + size_t(i) * 4;
    bmp.palette[i] = Rgb{b[at + 2], b[at + 1], b[at]};
  }
  const size_t stride = (size_t(width) + 3) & ~size_t(3);
  if (dataOffset + stride * bmp.height > b.size()) throw BitmapError("pixel data runs past the end");
  bmp.pixels.resize(size_t(width) * bmp.height);
  for (int row = 0; row < bmp.height; ++row) {
    const int y = rawHeight < 0 ? row : bmp.height - 1 - row;
    const uint8_t* src = b.data() + dataOffset + stride * row;
    for (int x = 0; x < width; ++x) {
      if (src[x] >= colours) throw BitmapError("pixel index outside the palette");
      bmp.at(x, y) = src[x];
    }
  }
  return bmp;
}

std::vector<uint8_t> writeBmp(const IndexedBitmap& bmp) {
  if (bmp.palette.empty() || bmp.palette.size() > 256) throw BitmapError("palette must hold 1 to 256 colours");
  if (bmp.pixels.size() != size_t(bmp.width) * bmp.height) throw BitmapError("pixel count does not match the size");
  const size_t stride = (size_t(bmp.width) + 3) & ~size_t(3);
  const uint32_t paletteBytes = uint32_t(bmp.palette.size() * 4);
  const uint32_t dataOffset = uint32_t(kFileHeader + kInfoHeader + paletteBytes);
  const uint32_t imageBytes = uint32_t(stride * bmp.height);
  std::vector<uint8_t> o;
  o.reserve(dataOffset + imageBytes);
  o.push_back('B');
  o.push_back('M');
  put32(o, dataOffset + imageBytes);
  put32(o, 0);
  put32(o, dataOffset);
  put32(o, kInfoHeader);
  put32(o, uint32_t(bmp.width));
  put32(o, uint32_t(bmp.height));
  put16(o, 1);
  put16(o, 8);
  put32(o, 0);
  put32(o, imageBytes);
  put32(o, 3780);  // 96 dpi
  put32(o, 3780);
  put32(o, uint32_t(bmp.palette.size()));
  put32(o, 0);
  for (const Rgb& c : bmp.palette) {
    o.push_back(c.b);
    o.push_back(c.g);
    o.push_back(c.r);
    o.push_back(0);
  }
  for (int y = bmp.height - 1; y >= 0; --y) {
    for (int x = 0; x < bmp.width; ++x) o.push_back(bmp.at(x, y));
    for (size_t p = bmp.width; p < stride; ++p) o.push_back(0);
  }
  return o;
}

IndexedBitmap loadBmpFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BitmapError(path + ": cannot be opened");
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    return readBmp(bytes);
  } catch (const BitmapError& e) {
    throw BitmapError(path + ": " + e.what());
  }
}

void saveBmpFile(const std::string& path, const IndexedBitmap& bmp) {
  const std::vector<uint8_t> bytes = writeBmp(bmp);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) throw BitmapError(path + ": cannot be written");
}

}  // namespace plat
