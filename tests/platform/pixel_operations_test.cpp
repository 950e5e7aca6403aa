// The copies, scaled copies and fills of the drawing library, and the copy of what differs that
// a present makes, against their definitions, pixel by pixel: destination pixel (col, row) of a
// scaled copy takes source pixel (sx + floor(col * sw / w), sy + floor(row * sh / h)); a keyed
// copy leaves out the source's key; a surface drawn onto itself reads its source rectangle whole
// before it writes.
#include <gtest/gtest.h>

#include <random>

#include "draw/surface.h"

namespace plat {
namespace {

// The definitions, one pixel at a time.
void DefinedStretch(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh,
                    bool keyed) {
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      const uint32_t p = src.at(sx + int(int64_t(col) * sw / w), sy + int(int64_t(row) * sh / h));
      if (!keyed || p != src.colorKey) dst.at(x + col, y + row) = p;
    }
}

void DefinedFill(Surface& dst, int x, int y, int w, int h, uint32_t pixel) {
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) dst.at(x + col, y + row) = pixel;
}

// A picture of a few colours, about one pixel in three the key (0).
Surface Noise(std::mt19937& rng, int w, int h) {
  Surface s(w, h);
  for (uint32_t& p : s.pixels) p = rng() % 3 == 0 ? 0u : 0x010101u * (rng() % 200 + 1);
  return s;
}

class PixelOperations : public ::testing::Test {
 protected:
  int below(int n) { return int(rng() % uint32_t(n)); }
  // A random rectangle of size w x h inside a surface of size sw x sh.
  std::pair<int, int> placeIn(int w, int h, int sw, int sh) { return {below(sw - w + 1), below(sh - h + 1)}; }
  std::mt19937 rng{20240611};
};

TEST_F(PixelOperations, CopiesOfEveryWidthMatchTheDefinition) {
  const Surface src = Noise(rng, 90, 40);
  for (int n = 0; n < 400; ++n) {
    Surface dst = Noise(rng, 100, 50), want = dst;
    const int w = 1 + below(80), h = 1 + below(30);
    const bool keyed = n % 2 == 0;
    const auto [x, y] = placeIn(w, h, 100, 50);
    const auto [sx, sy] = placeIn(w, h, 90, 40);
    copyRect(dst, x, y, w, h, src, sx, sy, keyed);
    DefinedStretch(want, x, y, w, h, src, sx, sy, w, h, keyed);
    ASSERT_EQ(dst.pixels, want.pixels) << w << " x " << h << (keyed ? " keyed" : "");
  }
}

TEST_F(PixelOperations, TilesAndTheHeroineThirtyTwoWide) {
  const Surface sheet = Noise(rng, 448, 320);
  Surface dst = Noise(rng, 626, 453), want = dst;
  for (int n = 0; n < 50; ++n) {
    const int x = below(626 - 32), y = below(453 - 32), sx = 32 * below(14), sy = 32 * below(10);
    copyRect(dst, x, y, 32, 32, sheet, sx, sy, true);
    DefinedStretch(want, x, y, 32, 32, sheet, sx, sy, 32, 32, true);
  }
  EXPECT_EQ(dst.pixels, want.pixels);
}

TEST_F(PixelOperations, ScaledCopiesMatchTheDefinition) {
  const Surface src = Noise(rng, 120, 120);
  for (int n = 0; n < 400; ++n) {
    Surface dst = Noise(rng, 240, 160), want = dst;
    const int w = 1 + below(n % 4 == 0 ? 240 : 60), h = 1 + below(n % 4 == 0 ? 160 : 60);
    const int sw = 1 + below(120), sh = 1 + below(120);
    const bool keyed = n % 3 != 0;
    const auto [x, y] = placeIn(w, h, 240, 160);
    const auto [sx, sy] = placeIn(sw, sh, 120, 120);
    stretchRect(dst, x, y, w, h, src, sx, sy, sw, sh, keyed);
    DefinedStretch(want, x, y, w, h, src, sx, sy, sw, sh, keyed);
    ASSERT_EQ(dst.pixels, want.pixels) << sw << " x " << sh << " onto " << w << " x " << h;
  }
}

TEST_F(PixelOperations, TheBattleBackgroundOneToOne) {
  const Surface back = Noise(rng, 460, 300);
  Surface dst = Noise(rng, 626, 453), want = dst;
  stretchRect(dst, 0, 0, 460, 300, back, 0, 0, 460, 300, true);
  DefinedStretch(want, 0, 0, 460, 300, back, 0, 0, 460, 300, true);
  EXPECT_EQ(dst.pixels, want.pixels);
}

TEST_F(PixelOperations, ASurfaceDrawnOntoItselfReadsItsSourceWholeFirst) {
  // Overlapping rectangles of one surface, moved by a few pixels each way, scaled or not.
  for (int n = 0; n < 200; ++n) {
    Surface s = Noise(rng, 40, 30), want = s;
    const int w = 1 + below(30), h = 1 + below(20), sw = n % 2 ? w : 1 + below(30), sh = n % 2 ? h : 1 + below(20);
    const int x = below(40 - w + 1), y = below(30 - h + 1);
    const int sx = std::clamp(x + below(7) - 3, 0, 40 - sw), sy = std::clamp(y + below(7) - 3, 0, 30 - sh);
    const bool keyed = n % 4 < 2;
    const Surface before = s;
    stretchRect(s, x, y, w, h, s, sx, sy, sw, sh, keyed);
    DefinedStretch(want, x, y, w, h, before, sx, sy, sw, sh, keyed);
    ASSERT_EQ(s.pixels, want.pixels) << n;
    if (sw == w && sh == h) {
      Surface c = before;
      copyRect(c, x, y, w, h, c, sx, sy, keyed);
      ASSERT_EQ(c.pixels, want.pixels) << n;
    }
  }
}

TEST_F(PixelOperations, FillsOfRowsAndOfTheWholeSurface) {
  for (int n = 0; n < 100; ++n) {
    Surface dst = Noise(rng, 70, 30), want = dst;
    const bool whole = n % 5 == 0;
    const int w = whole ? 70 : 1 + below(70), h = whole ? 30 : 1 + below(30);
    const auto [x, y] = placeIn(w, h, 70, 30);
    const uint32_t pixel = n % 2 ? 0u : 0x123456u;
    fillRect(dst, x, y, w, h, pixel);
    DefinedFill(want, x, y, w, h, pixel);
    ASSERT_EQ(dst.pixels, want.pixels) << n;
  }
}

TEST_F(PixelOperations, CopyChangesCopiesARowFromItsFirstToItsLastDifferingColumn) {
  // Rows of a few colours that differ nowhere, in one pixel, in a few or in many, anywhere in
  // the columns taken and outside them; at every width around the 16 pixels compared at once.
  for (int n = 0; n < 2000; ++n) {
    const int width = 1 + below(n % 3 == 0 ? 700 : 70);
    std::vector<uint32_t> kept(size_t(width) + 2, 0xDEAD), drawing;  // with a pixel either side
    for (size_t i = 1; i <= size_t(width); ++i) kept[i] = 0x010101u * (rng() % 3);
    drawing = kept;
    const int differing = n % 5 == 0 ? 0 : n % 5 == 1 ? 1 : 1 + below(width);
    for (int k = 0; k < differing; ++k) drawing[size_t(1 + below(width))] ^= 0x800000;
    const int x0 = below(width), x1 = x0 + 1 + below(width - x0);
    const std::vector<uint32_t> before = kept;
    const Span got = copyChanges(kept.data() + 1, drawing.data() + 1, x0, x1);
    // The definition: the first and one past the last column in [x0, x1) in which they differ.
    Span want;
    for (int x = x0; x < x1; ++x)
      if (before[size_t(1 + x)] != drawing[size_t(1 + x)]) {
        if (want.empty()) want.x0 = x;
        want.x1 = x + 1;
      }
    ASSERT_EQ(got, want) << n << ": columns " << x0 << " to " << x1 << " of " << width;
    for (int x = -1; x <= width; ++x) {
      const bool taken = x >= want.x0 && x < want.x1;
      ASSERT_EQ(kept[size_t(1 + x)], taken ? drawing[size_t(1 + x)] : before[size_t(1 + x)])
          << n << ": column " << x;
    }
  }
}

}  // namespace
}  // namespace plat
