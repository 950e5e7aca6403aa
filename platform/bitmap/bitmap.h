// 8-bit palette bitmaps (Windows BMP, uncompressed): the form every stored picture takes. SDL
// reads and writes the files.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// A picture of palette indices, stored top row first.
struct IndexedBitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;     // up to 256 entries
  std::vector<uint8_t> pixels;  // width * height indices, top row first

  uint8_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
  uint8_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  Rgb colourAt(int x, int y) const { return palette[at(x, y)]; }
};

struct BitmapError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads an uncompressed 8-bit BMP; throws BitmapError naming what is wrong.
IndexedBitmap readBmp(std::span<const uint8_t> bytes);

// Reads and writes whole files; errors name the path.
IndexedBitmap loadBmpFile(const std::string& path);
void saveBmpFile(const std::string& path, const IndexedBitmap& bmp);

}  // namespace plat
