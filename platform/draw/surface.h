// A drawing surface: a plain 32-bit pixel buffer (0x00RRGGBB) with a transparent colour, and
// the pixel operations on it and on any other rows of such pixels (a window's own picture).
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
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

// What is known of the rows of a surface that is shown again and again (the back buffer):
// which columns of each row may differ from the picture the window last took of it, and a fill
// of a rectangle that is written only where the drawing after it leaves it showing. A frame
// that fills the back buffer and covers it with tiles then writes each pixel once, and a
// present takes only the columns that can have changed.
// A copy of a surface is a plain picture of its pixels: it keeps none of this.
struct FrameRows {
  // What is known of a row against what the window holds: the same; perhaps changed, to be
  // compared; or changed, to be taken without comparing.
  enum Row : uint8_t { kSame, kMaybeChanged, kChanged };
  bool on = false;
  std::vector<uint8_t> changed;          // a Row for each row
  std::vector<int> changedFrom, changedTo;  // per row: the columns [from, to) that are not kSame
  bool filling = false;
  uint32_t fill = 0;
  int fillTo = 0;             // the fill's right end
  std::vector<int> fillFrom;  // per row: the fill is still to be written from this column up to fillTo
  std::function<void()> drawPending;  // draws what its owner has put off, before the pixels are read

  FrameRows() = default;
  FrameRows(const FrameRows&) {}
  FrameRows& operator=(const FrameRows&) {
    *this = FrameRows();
    return *this;
  }
  FrameRows(FrameRows&&) = default;
  FrameRows& operator=(FrameRows&&) = default;

  // Notes that columns [x0, x1) of rows [y0, y1) are now known as `state` (or as something
  // less sure).
  void mark(int y0, int y1, int x0, int x1, Row state) {
    uint8_t* __restrict s = changed.data();
    int* __restrict from = changedFrom.data();
    int* __restrict to = changedTo.data();
    for (size_t y = size_t(y0); y < size_t(y1); ++y) {
      s[y] = std::max<uint8_t>(s[y], state);
      from[y] = std::min(from[y], x0);
      to[y] = std::max(to[y], x1);
    }
  }
  void mark(int y, int x0, int x1, Row state) { mark(y, y + 1, x0, x1, state); }
};

struct Surface {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // top row first
  uint32_t colorKey = 0;         // pixels of this value are not copied by keyed draws
  mutable FrameRows frame;       // kept by the drawing operations below when `on`

  Surface() = default;
  Surface(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}

  uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
  uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  bool contains(int x, int y, int w, int h) const {
    return x >= 0 && y >= 0 && w >= 0 && h >= 0 && int64_t(x) + w <= width && int64_t(y) + h <= height;
  }
  PixelRows rows() { return {pixels.data(), width, height, width}; }
  ConstPixelRows rows() const { return {pixels.data(), width, height, width}; }

  // Starts keeping `frame`: every row changed, nothing to fill.
  void trackFrames();
  // Draws what is put off, so that `pixels` hold the picture as drawn.
  void settle() const;
  // After the window took every row: none differs from what it holds.
  void markShown() const;
  // After pixels were written past the operations below.
  void markAllChanged() const;
  // What is known of row y (without `frame`, nothing), and the columns [x0, x1) it concerns.
  FrameRows::Row rowState(int y, int& x0, int& x1) const {
    if (!frame.on) {
      x0 = 0;
      x1 = width;
      return FrameRows::kMaybeChanged;
    }
    x0 = frame.changedFrom[size_t(y)];
    x1 = frame.changedTo[size_t(y)];
    return FrameRows::Row(frame.changed[size_t(y)]);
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

// The operations below take rectangles that the caller has made sure lie inside their rows.

// Copies w x h pixels from (sx, sy) of src to (x, y) of dst.
void copyRows(PixelRows dst, int x, int y, int w, int h, ConstPixelRows src, int sx, int sy);
// Fills a rectangle.
void fillRows(PixelRows dst, int x, int y, int w, int h, uint32_t pixel);

// Copies w x h pixels from (sx, sy) of src to (x, y) of dst; with `keyed`, src's key is skipped.
void copyRect(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, bool keyed);
// Nearest-pixel scaled copy of src (sx, sy, sw, sh) onto dst (x, y, w, h): destination pixel
// (col, row) takes source pixel (sx + floor(col * sw / w), sy + floor(row * sh / h)). Both
// rectangles non-empty.
void stretchRect(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh,
                 bool keyed);
// Fills a rectangle of the surface.
void fillRect(Surface& dst, int x, int y, int w, int h, uint32_t pixel);
// The same on a tracked surface, written only where the drawing after it leaves it showing (at
// the latest by settle()): keyed copies onto it then write each pixel once.
void deferFill(Surface& dst, const Rect& r, uint32_t pixel);

}  // namespace plat
