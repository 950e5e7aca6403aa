#include "draw/surface.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <tuple>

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

// n pixels set to `pixel`, written only when one differs; returns the bits in which any
// differed (0: they were as they are).
WIDE_VECTORS_TOO uint32_t fillPixelsNoting(uint32_t* __restrict to, size_t n, uint32_t pixel) {
  uint32_t diff = 0;
  for (size_t i = 0; i < n; ++i) diff |= to[i] ^ pixel;
  if (diff) fillPixels(to, n, pixel);
  return diff;
}

// Bits 0 to h - 1 set: every one of h rows (h at most 64).
constexpr uint64_t everyRow(int h) { return h == 64 ? ~uint64_t(0) : (uint64_t(1) << h) - 1; }

// w x h pixels of `from` that are not `key` copied over `to`, h at most 64; with `under`, the
// others become `fill` (a keyed copy onto a fill not yet written). Returns the rows whose pixels
// may have changed, bit k for row k: onto the fill every row, for what was there before is not
// read (a frame is drawn anew only where it differs from the one before).
template <bool under, int W>
inline uint64_t copyKeyedNoting(uint32_t* __restrict to, ptrdiff_t toStride, const uint32_t* __restrict from,
                                ptrdiff_t fromStride, int w, int h, uint32_t key, uint32_t fill) {
  if (W) w = W;
  if (under) {
    for (int row = 0; row < h; ++row, to += toStride, from += fromStride)
      for (int i = 0; i < w; ++i) to[i] = from[i] == key ? fill : from[i];
    return everyRow(h);
  }
  uint64_t changed = 0;
  for (int row = 0; row < h; ++row, to += toStride, from += fromStride) {
    uint32_t diff = 0;
    for (int i = 0; i < w; ++i) {
      const uint32_t p = from[i], old = to[i];
      const uint32_t v = p == key ? old : p;
      diff |= v ^ old;
      to[i] = v;
    }
    if (diff) changed |= uint64_t(1) << row;
  }
  return changed;
}

template <bool under>
WIDE_VECTORS_TOO uint64_t copyKeyedRectNoting(uint32_t* to, ptrdiff_t toStride, const uint32_t* from,
                                              ptrdiff_t fromStride, int w, int h, uint32_t key, uint32_t fill) {
  if (w == 32) return copyKeyedNoting<under, 32>(to, toStride, from, fromStride, w, h, key, fill);  // a tile
  return copyKeyedNoting<under, 0>(to, toStride, from, fromStride, w, h, key, fill);
}

// Row y of a tracked surface: the pending fill written from its column on up to column `to`.
void settleRow(const Surface& s, int y, int to) {
  FrameRows& f = s.frame;
  int& from = f.fillFrom[size_t(y)];
  to = std::min(to, f.fillTo);
  if (!f.filling || from >= to) return;
  uint32_t* row = const_cast<uint32_t*>(s.pixels.data()) + size_t(y) * size_t(s.width);
  if (fillPixelsNoting(row + from, size_t(to - from), f.fill)) f.mark(y, from, to, FrameRows::kChanged);
  from = to;
}

// Before a drawing operation that keeps no account of its own on columns [x0, x1) of rows
// [y, y + h) of a tracked surface: the fill there is written, and the columns count as
// perhaps changed.
void prepareRows(Surface& s, int x0, int y, int x1, int h) {
  if (!s.frame.on) return;
  for (int row = y; row < y + h; ++row) settleRow(s, row, x1);
  s.frame.mark(y, y + h, x0, x1, FrameRows::kMaybeChanged);
}

// A keyed copy of w x h pixels onto a tracked surface at (x, y), noting what changes; with
// `under`, onto the pending fill.
template <bool under>
void copyKeyedNotingRect(Surface& dst, int x, int y, int w, int h, const uint32_t* from, ptrdiff_t fromStride,
                         uint32_t key) {
  FrameRows& f = dst.frame;
  for (int top = 0; top < h; top += 64) {
    const int rows = std::min(64, h - top);
    uint64_t changed = copyKeyedRectNoting<under>(&dst.pixels[size_t(y + top) * dst.width + x], dst.width,
                                                  from + top * fromStride, fromStride, w, rows, key, f.fill);
    if (changed == everyRow(rows))
      f.mark(y + top, y + top + rows, x, x + w, FrameRows::kChanged);  // every row: the usual case
    else
      for (; changed; changed &= changed - 1) f.mark(y + top + std::countr_zero(changed), x, x + w, FrameRows::kChanged);
  }
}

// A keyed copy onto a tracked surface, noting what changes: where the fill is still pending,
// the copy writes the fill and the copied pixels in one pass.
void copyKeyedTracked(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy) {
  FrameRows& f = dst.frame;
  const uint32_t key = src.colorKey;
  const uint32_t* from = &src.pixels[size_t(sy) * src.width + sx];
  if (!f.filling) {
    copyKeyedNotingRect<false>(dst, x, y, w, h, from, src.width, key);
    return;
  }
  int* fillFrom = &f.fillFrom[size_t(y)];
  auto lowestAndHighest = [&] {
    int lo = fillFrom[0], hi = fillFrom[0];
    for (int row = 1; row < h; ++row) {
      lo = std::min(lo, fillFrom[row]);
      hi = std::max(hi, fillFrom[row]);
    }
    return std::pair{lo, hi};
  };
  auto [lo, hi] = lowestAndHighest();
  if (lo < x) {
    for (int row = y; row < y + h; ++row) settleRow(dst, row, x);  // a gap before the copy gets the fill
    std::tie(lo, hi) = lowestAndHighest();
  }
  // Most often every row is drawn up to x, and the fill lies under the whole rectangle (a row
  // of tiles drawn from the left); or the whole rectangle is drawn already.
  if (lo == x && hi == x && x + w <= f.fillTo) {
    copyKeyedNotingRect<true>(dst, x, y, w, h, from, src.width, key);
    std::fill(fillFrom, fillFrom + h, x + w);
    return;
  }
  if (lo >= x + w) {
    copyKeyedNotingRect<false>(dst, x, y, w, h, from, src.width, key);
    return;
  }
  // Row by row: drawn already up to the pending fill, the fill, and past its right end.
  for (int row = 0; row < h; ++row, from += src.width) {
    int& start = f.fillFrom[size_t(y + row)];  // x or more, after the gap above
    const int u0 = std::max(x, start), u1 = std::min(x + w, f.fillTo);
    if (u0 >= u1) {
      copyKeyedNotingRect<false>(dst, x, y + row, w, 1, from, 0, key);
      continue;
    }
    if (u0 > x) copyKeyedNotingRect<false>(dst, x, y + row, u0 - x, 1, from, 0, key);
    copyKeyedNotingRect<true>(dst, u0, y + row, u1 - u0, 1, from + (u0 - x), 0, key);
    if (x + w > u1) copyKeyedNotingRect<false>(dst, u1, y + row, x + w - u1, 1, from + (u1 - x), 0, key);
    start = u1;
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

void Surface::trackFrames() {
  frame.on = true;
  frame.filling = false;
  frame.fillFrom.assign(size_t(height), width);
  markShown();
  markAllChanged();
}

void Surface::settle() const {
  if (frame.drawPending) frame.drawPending();
  if (!frame.on || !frame.filling) return;
  for (int y = 0; y < height; ++y) settleRow(*this, y, frame.fillTo);
  frame.filling = false;
}

void Surface::markShown() const {
  if (!frame.on) return;
  frame.changed.assign(size_t(height), FrameRows::kSame);
  frame.changedFrom.assign(size_t(height), width);
  frame.changedTo.assign(size_t(height), 0);
}

void Surface::markAllChanged() const {
  if (!frame.on) return;
  frame.mark(0, height, 0, width, FrameRows::kMaybeChanged);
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
  src.settle();
  const bool sameSurface = &dst == &src && overlap(x, y, sx, sy, w, h);
  if (dst.frame.on && keyed && !sameSurface) {
    copyKeyedTracked(dst, x, y, w, h, src, sx, sy);
    return;
  }
  prepareRows(dst, x, y, x + w, h);
  if (!keyed) {
    copyRows(dst.rows(), x, y, w, h, src.rows(), sx, sy);
    return;
  }
  const uint32_t key = src.colorKey;
  if (sameSurface) {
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
  src.settle();
  prepareRows(dst, x, y, x + w, h);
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

void fillRect(Surface& dst, int x, int y, int w, int h, uint32_t pixel) {
  prepareRows(dst, x, y, x + w, h);
  fillRows(dst.rows(), x, y, w, h, pixel);
}

void deferFill(Surface& dst, const Rect& r, uint32_t pixel) {
  if (!dst.frame.on) {
    fillRect(dst, r.x, r.y, r.w, r.h, pixel);
    return;
  }
  dst.settle();  // one fill pending at a time
  FrameRows& f = dst.frame;
  f.filling = true;
  f.fill = pixel;
  f.fillTo = r.x + r.w;
  std::fill(f.fillFrom.begin(), f.fillFrom.end(), f.fillTo);  // nothing pending outside the rows
  std::fill(f.fillFrom.begin() + r.y, f.fillFrom.begin() + r.y + r.h, r.x);
}

}  // namespace plat
