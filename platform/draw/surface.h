// A drawing surface: a plain 32-bit pixel buffer (0x00RRGGBB) with a transparent colour, and
// the pixel operations on it and on any other rows of such pixels (a window's own picture).
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "bitmap/bitmap.h"

namespace plat {

// A rectangle of pixels.
struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  // The pixels the two share (empty when none).
  Rect intersect(const Rect& o) const;
  // The smallest rectangle that holds both (the other one when this is empty).
  Rect unite(const Rect& o) const;
  bool operator==(const Rect&) const = default;
};

// The columns [x0, x1) of one row.
struct Span {
  int x0 = 0, x1 = 0;
  bool empty() const { return x1 <= x0; }
  bool operator==(const Span&) const = default;
};

// Rows of 32-bit pixels held anywhere: a surface's, or the window's picture that the system
// keeps. `stride` is the distance from one row to the next, in pixels.
template <class Pixel>
struct BasicRows {
  Pixel* pixels = nullptr;
  int width = 0;
  int height = 0;
  ptrdiff_t stride = 0;

  Pixel* row(int y) const { return pixels + y * stride; }
  template <class P = Pixel>
    requires(!std::is_const_v<P>)
  operator BasicRows<const P>() const {
    return {pixels, width, height, stride};
  }
};
using PixelRows = BasicRows<uint32_t>;
using ConstPixelRows = BasicRows<const uint32_t>;

struct Surface {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // top row first
  uint32_t colorKey = 0;         // pixels of this value are not copied by keyed draws

  Surface() = default;
  Surface(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}

  uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
  uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  const uint32_t* row(int y) const { return pixels.data() + size_t(y) * size_t(width); }
  uint32_t* row(int y) { return pixels.data() + size_t(y) * size_t(width); }
  bool contains(int x, int y, int w, int h) const {
    return x >= 0 && y >= 0 && w >= 0 && h >= 0 && int64_t(x) + w <= width && int64_t(y) + h <= height;
  }
  PixelRows rows() { return {pixels.data(), width, height, width}; }
  ConstPixelRows rows() const { return {pixels.data(), width, height, width}; }
};

// The pixel value of a colour given as red + 256 * green + 65536 * blue.
constexpr uint32_t pixelOf(int32_t rgb) {
  const uint32_t r = uint32_t(rgb) & 0xFF, g = (uint32_t(rgb) >> 8) & 0xFF, b = (uint32_t(rgb) >> 16) & 0xFF;
  return (r << 16) | (g << 8) | b;
}
constexpr uint32_t pixelOf(uint8_t r, uint8_t g, uint8_t b) { return (uint32_t(r) << 16) | (g << 8) | b; }

// A surface holding a copy of an 8-bit bitmap, its colours converted to pixel values.
Surface surfaceFromBitmap(const IndexedBitmap& bmp);

// The operations below take rectangles that the caller has made sure lie inside their rows.

// Copies w x h pixels from (sx, sy) of src to (x, y) of dst, two rectangles that share no pixel.
void copyRows(PixelRows dst, int x, int y, int w, int h, ConstPixelRows src, int sx, int sy);
// Fills a rectangle.
void fillRows(PixelRows dst, int x, int y, int w, int h, uint32_t pixel);

// The two below read the source rectangle whole before they write a pixel, also where a surface
// is drawn onto itself.
// Copies w x h pixels from (sx, sy) of src to (x, y) of dst; with `keyed`, src's key is skipped.
void copyRect(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, bool keyed);
// Nearest-pixel scaled copy of src (sx, sy, sw, sh) onto dst (x, y, w, h): destination pixel
// (col, row) takes source pixel (sx + floor(col * sw / w), sy + floor(row * sh / h)). Both
// rectangles non-empty.
void stretchRect(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh,
                 bool keyed);
// Fills a rectangle of the surface.
void fillRect(Surface& dst, int x, int y, int w, int h, uint32_t pixel);

// Makes columns [x0, x1) of the row `kept` equal to those of the row `drawing` by copying them
// from the first to the last one in which the two differ; returns the columns it copied (empty
// when none differed).
Span copyChanges(uint32_t* kept, const uint32_t* drawing, int x0, int x1);

}  // namespace plat
