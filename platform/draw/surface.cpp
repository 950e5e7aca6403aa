#include "draw/surface.h"

#include <algorithm>
#include <cstring>

namespace plat {
namespace {

// The row loops below are written for the compiler to turn into vector instructions (this
// library is built with -O3): no branch in the loop body, the key held in a register, and rows
// that do not overlap. On x86-64 the busiest ones are built twice, for processors with 256-bit
// vectors and for the rest, and the program picks one when it starts.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WIDE_VECTORS_TOO __attribute__((target_clones("avx2", "default")))
#else
#define WIDE_VECTORS_TOO
#endif

// n pixels set to `pixel`.
WIDE_VECTORS_TOO void fillPixels(uint32_t* __restrict to, size_t n, uint32_t pixel) {
  if (pixel == 0) {
    std::memset(to, 0, n * sizeof(uint32_t));
    return;
  }
  for (size_t i = 0; i < n; ++i) to[i] = pixel;
}

// The pixels of a fixed number that are not `key`, copied: a few vector instructions.
template <int N>
inline void copyBlockKeyed(uint32_t* __restrict to, const uint32_t* __restrict from, uint32_t key) {
  for (int k = 0; k < N; ++k) {
    const uint32_t p = from[k];
    to[k] = p == key ? to[k] : p;
  }
}

// A keyed copy of w x h pixels between rows `toStride` and `fromStride` pixels apart, blocks of
// eight at a time; a tile, 32 wide, has a loop of its own.
WIDE_VECTORS_TOO void copyKeyed(uint32_t* to, ptrdiff_t toStride, const uint32_t* from, ptrdiff_t fromStride, int w,
                                int h, uint32_t key) {
  if (w == 32) {
    for (int row = 0; row < h; ++row, to += toStride, from += fromStride) copyBlockKeyed<32>(to, from, key);
    return;
  }
  for (int row = 0; row < h; ++row, to += toStride, from += fromStride) {
    int i = 0;
    for (; i + 8 <= w; i += 8) copyBlockKeyed<8>(to + i, from + i, key);
    for (; i < w; ++i)
      if (from[i] != key) to[i] = from[i];
  }
}

// One row of a scaled copy: pixel i takes from[columns[i]]; with `keyed`, `key` is left out.
void stretchRow(uint32_t* __restrict to, const uint32_t* __restrict from, const int* __restrict columns, int n,
                bool keyed, uint32_t key) {
  if (!keyed) {
    for (int i = 0; i < n; ++i) to[i] = from[columns[i]];
    return;
  }
  for (int i = 0; i < n; ++i) {
    const uint32_t p = from[columns[i]];
    if (p != key) to[i] = p;
  }
}

// The first source step of each of n destination steps over a source span of `span`:
// floor(i * span / n) for i = 0 .. n - 1, stepped without a division per pixel.
std::vector<int> sourceSteps(int n, int span) {
  std::vector<int> steps(static_cast<size_t>(n));
  const int whole = span / n, part = span % n;
  int index = 0, rest = 0;  // i * span / n is index + rest / n, with 0 <= rest < n
  for (int i = 0; i < n; ++i) {
    steps[size_t(i)] = index;
    index += whole;
    rest += part;
    if (rest >= n) {
      rest -= n;
      ++index;
    }
  }
  return steps;
}

// Whether two w x h rectangles of one surface share a pixel.
bool overlap(int x, int y, int sx, int sy, int w, int h) {
  return x < sx + w && sx < x + w && y < sy + h && sy < y + h;
}

}  // namespace

Rect Rect::intersect(const Rect& o) const {
  const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Rect Rect::unite(const Rect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  const int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

Surface surfaceFromBitmap(const IndexedBitmap& bmp) {
  Surface s(bmp.width, bmp.height);
  std::vector<uint32_t> lut(bmp.palette.size());
  for (size_t i = 0; i < lut.size(); ++i) lut[i] = pixelOf(bmp.palette[i].r, bmp.palette[i].g, bmp.palette[i].b);
  for (size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = lut[bmp.pixels[i]];
  return s;
}

void copyRows(PixelRows dst, int x, int y, int w, int h, ConstPixelRows src, int sx, int sy) {
  // Row by row from the top, each row as one move: the same result for overlapping rows of one
  // surface as a copy through a row buffer.
  for (int row = 0; row < h; ++row)
    std::memmove(dst.row(y + row) + x, src.row(sy + row) + sx, size_t(w) * sizeof(uint32_t));
}

void fillRows(PixelRows dst, int x, int y, int w, int h, uint32_t pixel) {
  if (x == 0 && w == dst.width && dst.stride == dst.width) {
    fillPixels(dst.row(y), size_t(w) * size_t(h), pixel);  // the whole picture at once
    return;
  }
  for (int row = 0; row < h; ++row) fillPixels(dst.row(y + row) + x, size_t(w), pixel);
}

void copyRect(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, bool keyed) {
  if (!keyed) {
    copyRows(dst.rows(), x, y, w, h, src.rows(), sx, sy);
    return;
  }
  const uint32_t key = src.colorKey;
  if (&dst == &src && overlap(x, y, sx, sy, w, h)) {
    // A surface drawn onto itself where the rectangles meet: pixel by pixel, left to right and
    // top to bottom, so that what was just written is read again as before.
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col) {
        const uint32_t p = src.at(sx + col, sy + row);
        if (p != key) dst.at(x + col, y + row) = p;
      }
    return;
  }
  copyKeyed(&dst.pixels[size_t(y) * dst.width + x], dst.width, &src.pixels[size_t(sy) * src.width + sx], src.width, w,
            h, key);
}

void stretchRect(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh,
                 bool keyed) {
  const bool sameSurface = &dst == &src;
  if (w == sw && h == sh && !(sameSurface && overlap(x, y, sx, sy, w, h))) {
    copyRect(dst, x, y, w, h, src, sx, sy, keyed);  // one to one
    return;
  }
  const std::vector<int> columns = sourceSteps(w, sw), rows = sourceSteps(h, sh);
  const uint32_t key = src.colorKey;
  if (sameSurface) {
    // Drawn onto itself: pixel by pixel in order, so that what was just written is read again.
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col) {
        const uint32_t p = src.at(sx + columns[size_t(col)], sy + rows[size_t(row)]);
        if (!keyed || p != key) dst.at(x + col, y + row) = p;
      }
    return;
  }
  // A source row that makes several destination rows (an enlargement) is scaled once into
  // `scaled`, and each of them is then a plain or keyed copy of that.
  std::vector<uint32_t> scaled;
  int scaledRow = -1;
  for (int row = 0; row < h; ++row) {
    const int sourceRow = rows[size_t(row)];
    const uint32_t* from = &src.pixels[size_t(sy + sourceRow) * src.width + sx];
    uint32_t* to = &dst.pixels[size_t(y + row) * dst.width + x];
    const bool repeated = (row > 0 && rows[size_t(row) - 1] == sourceRow) ||
                          (row + 1 < h && rows[size_t(row) + 1] == sourceRow);
    if (!repeated) {
      stretchRow(to, from, columns.data(), w, keyed, key);
      continue;
    }
    if (scaledRow != sourceRow) {
      scaled.resize(size_t(w));
      stretchRow(scaled.data(), from, columns.data(), w, false, key);
      scaledRow = sourceRow;
    }
    if (keyed)
      copyKeyed(to, 0, scaled.data(), 0, w, 1, key);
    else
      std::memcpy(to, scaled.data(), size_t(w) * sizeof(uint32_t));
  }
}

void fillRect(Surface& dst, int x, int y, int w, int h, uint32_t pixel) { fillRows(dst.rows(), x, y, w, h, pixel); }

}  // namespace plat
