#include "draw/surface.h"

#include <algorithm>
#include <cstring>

namespace plat {
namespace {

// The row loops below are written for the compiler to turn into vector instructions (this
// library is built with -O3): no branch in the loop body, the key held in a register, and rows
// that do not overlap. On x86-64 they are built twice, for processors with 256-bit vectors and
// for the rest, and the program picks one when it starts.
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

// The keyed copy: w x h pixels that are not `key`, between rows `toStride` and `fromStride`
// pixels apart, blocks of eight at a time; a tile, 32 wide, has a loop of its own.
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

// Whether the 16 pixels from a and from b differ: the compiler makes a few wide loads of a
// comparison of fixed size.
inline bool blockDiffers(const uint32_t* a, const uint32_t* b) { return std::memcmp(a, b, 64) != 0; }

// Of n pixels of a and b that differ somewhere: the first that differs and one past the last,
// found 16 pixels at a time from either end.
Span differingColumns(const uint32_t* a, const uint32_t* b, int n) {
  int first = 0, end = n;
  while (first + 16 <= n && !blockDiffers(a + first, b + first)) first += 16;
  while (a[first] == b[first]) ++first;
  while (end - 16 >= first && !blockDiffers(a + end - 16, b + end - 16)) end -= 16;
  while (a[end - 1] == b[end - 1]) --end;
  return {first, end};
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

// A copy of w x h pixels of src from (sx, sy), with src's key.
Surface part(const Surface& src, int sx, int sy, int w, int h) {
  Surface s(w, h);
  copyRows(s.rows(), 0, 0, w, h, src.rows(), sx, sy);
  s.colorKey = src.colorKey;
  return s;
}

// Whether two rectangles of one surface share a pixel.
bool overlap(int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
  return x < sx + sw && sx < x + w && y < sy + sh && sy < y + h;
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
  for (int row = 0; row < h; ++row)
    std::memcpy(dst.row(y + row) + x, src.row(sy + row) + sx, size_t(w) * sizeof(uint32_t));
}

void fillRows(PixelRows dst, int x, int y, int w, int h, uint32_t pixel) {
  if (x == 0 && w == dst.width && dst.stride == dst.width) {
    fillPixels(dst.row(y), size_t(w) * size_t(h), pixel);  // the whole picture at once
    return;
  }
  for (int row = 0; row < h; ++row) fillPixels(dst.row(y + row) + x, size_t(w), pixel);
}

void copyRect(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, bool keyed) {
  if (&dst == &src && overlap(x, y, w, h, sx, sy, w, h)) {
    copyRect(dst, x, y, w, h, part(src, sx, sy, w, h), 0, 0, keyed);
    return;
  }
  if (!keyed) {
    copyRows(dst.rows(), x, y, w, h, src.rows(), sx, sy);
    return;
  }
  copyKeyed(dst.row(y) + x, dst.width, src.row(sy) + sx, src.width, w, h, src.colorKey);
}

void stretchRect(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh,
                 bool keyed) {
  if (w == sw && h == sh) {
    copyRect(dst, x, y, w, h, src, sx, sy, keyed);  // one to one
    return;
  }
  if (&dst == &src && overlap(x, y, w, h, sx, sy, sw, sh)) {
    stretchRect(dst, x, y, w, h, part(src, sx, sy, sw, sh), 0, 0, sw, sh, keyed);
    return;
  }
  // Each source row is scaled once into `scaled` (an enlargement repeats it on several
  // destination rows), which is then copied plain or keyed.
  const std::vector<int> columns = sourceSteps(w, sw), rows = sourceSteps(h, sh);
  std::vector<uint32_t> scaled(static_cast<size_t>(w));
  int scaledRow = -1;
  for (int row = 0; row < h; ++row) {
    const int sourceRow = rows[size_t(row)];
    if (sourceRow != scaledRow) {
      const uint32_t* from = src.row(sy + sourceRow) + sx;
      for (int i = 0; i < w; ++i) scaled[size_t(i)] = from[columns[size_t(i)]];
      scaledRow = sourceRow;
    }
    uint32_t* to = dst.row(y + row) + x;
    if (keyed)
      copyKeyed(to, 0, scaled.data(), 0, w, 1, src.colorKey);
    else
      std::memcpy(to, scaled.data(), size_t(w) * sizeof(uint32_t));
  }
}

void fillRect(Surface& dst, int x, int y, int w, int h, uint32_t pixel) { fillRows(dst.rows(), x, y, w, h, pixel); }

Span copyChanges(uint32_t* kept, const uint32_t* drawing, int x0, int x1) {
  const size_t n = size_t(x1 - x0);
  if (std::memcmp(kept + x0, drawing + x0, n * sizeof(uint32_t)) == 0) return {};  // the usual case
  const Span d = differingColumns(kept + x0, drawing + x0, int(n));
  std::memcpy(kept + x0 + d.x0, drawing + x0 + d.x0, size_t(d.x1 - d.x0) * sizeof(uint32_t));
  return {x0 + d.x0, x0 + d.x1};
}

}  // namespace plat
