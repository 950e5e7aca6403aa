// A drawing surface: a plain 32-bit pixel buffer (0x00RRGGBB) with a transparent colour.
#pragma once
#include <cstdint>
#include <vector>

#include "bitmap/bitmap.h"

namespace plat {

struct Surface {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // top row first
  uint32_t colorKey = 0;         // pixels of this value are not copied by keyed draws

  Surface() = default;
  Surface(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}

  uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
  uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  bool contains(int x, int y, int w, int h) const {
    return x >= 0 && y >= 0 && w >= 0 && h >= 0 && int64_t(x) + w <= width && int64_t(y) + h <= height;
  }
};

// The pixel value of a colour given as red + 256 * green + 65536 * blue.
constexpr uint32_t pixelOf(int32_t rgb) {
  const uint32_t r = uint32_t(rgb) & 0xFF, g = (uint32_t(rgb) >> 8) & 0xFF, b = (uint32_t(rgb) >> 16) & 0xFF;
  return (r << 16) | (g << 8) | b;
}
constexpr uint32_t pixelOf(uint8_t r, uint8_t g, uint8_t b) { return (uint32_t(r) << 16) | (g << 8) | b; }

// A surface holding a copy of an 8-bit bitmap, its colours converted to pixel values.
Surface surfaceFromBitmap(const IndexedBitmap& bmp);

// Copies w x h pixels from (sx, sy) of src to (x, y) of dst; with `keyed`, src's key is skipped.
// The caller has made sure both rectangles lie inside their surfaces.
void copyRect(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, bool keyed);

// Nearest-pixel scaled copy of src (sx, sy, sw, sh) onto dst (x, y, w, h); both rectangles
// inside their surfaces and non-empty.
void stretchRect(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh,
                 bool keyed);

// Fills a rectangle that lies inside the surface.
void fillRect(Surface& dst, int x, int y, int w, int h, uint32_t pixel);

}  // namespace plat
