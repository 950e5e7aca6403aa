#include "draw/surface.h"

#include <algorithm>
#include <vector>

namespace plat {

Surface surfaceFromBitmap(const IndexedBitmap& bmp) {
  Surface s(bmp.width, bmp.height);
  std::vector<uint32_t> lut(bmp.palette.size());
  for (size_t i = 0; i < lut.size(); ++i) lut[i] = pixelOf(bmp.palette[i].r, bmp.palette[i].g, bmp.palette[i].b);
  for (size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = lut[bmp.pixels[i]];
  return s;
}

void copyRect(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, bool keyed) {
  for (int row = 0; row < h; ++row) {
    const uint32_t* from = &src.pixels[size_t(sy + row) * src.width + sx];
    uint32_t* to = &dst.pixels[size_t(y + row) * dst.width + x];
    if (!keyed) {
      std::copy(from, from + w, to);
      continue;
    }
    for (int col = 0; col < w; ++col)
      if (from[col] != src.colorKey) to[col] = from[col];
  }
}

void stretchRect(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh,
                 bool keyed) {
  if (sw == w && sh == h) {  // an unscaled copy made with the stretching operation
    copyRect(dst, x, y, w, h, src, sx, sy, keyed);
    return;
  }
  // The source column of every destination column, worked out once for all rows.
  thread_local std::vector<int> columns;
  columns.resize(size_t(w));
  for (int col = 0; col < w; ++col) columns[size_t(col)] = sx + int(int64_t(col) * sw / w);
  for (int row = 0; row < h; ++row) {
    const int srcRow = sy + int(int64_t(row) * sh / h);
    uint32_t* to = &dst.pixels[size_t(y + row) * dst.width + x];
    const uint32_t* from = &src.pixels[size_t(srcRow) * src.width];
    if (!keyed) {
      for (int col = 0; col < w; ++col) to[col] = from[columns[size_t(col)]];
      continue;
    }
    for (int col = 0; col < w; ++col) {
      const uint32_t p = from[columns[size_t(col)]];
      if (p != src.colorKey) to[col] = p;
    }
  }
}

void fillRect(Surface& dst, int x, int y, int w, int h, uint32_t pixel) {
  for (int row = 0; row < h; ++row) {
    uint32_t* to = &dst.pixels[size_t(y + row) * dst.width + x];
    std::fill(to, to + w, pixel);
  }
}

}  // namespace plat
