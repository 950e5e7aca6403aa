// Frames drawn on the back buffer are put off and drawn only where they differ from the frame
// before. Against the same operations carried out at once on a plain surface, every presented
// frame must agree pixel for pixel, and every row the back buffer calls unchanged since the last
// present must be unchanged.
#include <gtest/gtest.h>

#include <random>

#include "draw/vbddraw.h"

namespace plat {
namespace {

constexpr int kW = 100, kH = 70;  // the tiles leave a strip at the right and the bottom

// Checks each present against the frame before: what the back buffer says is unchanged is.
struct CheckingTarget : DrawTarget {
  Surface shown{kW, kH};
  int presents = 0;
  std::string fault;
  bool openDrawing(int, int, std::string&) override { return true; }
  void closeDrawing() override {}
  void presentPicture(const Surface& p) override {
    ++presents;
    for (int y = 0; y < kH && fault.empty(); ++y) {
      int x0 = 0, x1 = 0;
      const FrameRows::Row state = p.rowState(y, x0, x1);
      for (int x = 0; x < kW; ++x) {
        const bool free = state == FrameRows::kSame || x < x0 || x >= x1;
        if (free && p.at(x, y) != shown.at(x, y))
          fault = "present " + std::to_string(presents) + ": (" + std::to_string(x) + ", " + std::to_string(y) +
                  ") changed but was not marked";
      }
    }
    shown.pixels = p.pixels;
    p.markShown();  // as the window does once it took the picture
  }
  void drawingError(const std::string&, const std::string&) override {}
};

IndexedBitmap Sheet(std::mt19937& rng, int w, int h) {
  IndexedBitmap b;
  b.width = w;
  b.height = h;
  b.palette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
  for (int i = 0; i < w * h; ++i) b.pixels.push_back(uint8_t(rng() % 3 == 0 ? 0 : 1 + rng() % 4));
  b.pixels[0] = 0;  // the key: black
  return b;
}

// The game's drawing, carried out at once on plain surfaces.
struct Reference {
  Surface back{kW, kH};
  std::vector<Surface> sheets;
};

TEST(FrameRecording, EveryPresentedFrameIsTheFrameDrawnAtOnce) {
  std::mt19937 rng(3);
  CheckingTarget target;
  VbDDraw dd(target);
  Reference ref;
  ASSERT_EQ(dd.ddInit(1, kW, kH, 0), 1);
  for (int k = 0; k < 3; ++k) {
    const IndexedBitmap b = Sheet(rng, 64, 64);
    ASSERT_EQ(dd.ddCreateSurfaceFromBitmap(b), k + 1);
    ref.sheets.push_back(surfaceFromBitmap(b));
    ref.sheets.back().colorKey = 0;
  }
  // A field of 6 x 4 tiles of 16 pixels and a moving sprite; each frame repeats the one before
  // with a few changes, as the game's frames do.
  std::vector<int> tiles(24);
  for (int& t : tiles) t = int(rng() % 16);
  int spriteX = 10, spriteY = 10;
  auto copy = [&](int dst, int x, int y, int w, int h, int src, int sx, int sy, bool keyed) {
    ASSERT_EQ(dd.ddSafeBltFast(dst, x, y, w, h, 0, 0, src, sx, sy, 0, 0, keyed), 1);
    copyRect(dst == 0 ? ref.back : ref.sheets[size_t(dst - 1)], x, y, w, h, ref.sheets[size_t(src - 1)], sx, sy,
             keyed);
  };
  for (int frame = 0; frame < 400; ++frame) {
    const int change = int(rng() % 10);
    if (change == 0) tiles[rng() % 24] = int(rng() % 16);
    if (change == 1) {
      // A source drawn on before the frame, or (below) while the frame is put off.
      copy(2, int(rng() % 48), int(rng() % 48), 16, 16, 3, 0, 16, true);
    }
    spriteX = std::clamp(spriteX + int(rng() % 9) - 4, 0, kW - 16);
    spriteY = std::clamp(spriteY + int(rng() % 9) - 4, 0, kH - 16);
    const uint32_t clear = change == 2 ? 0x102030 : 0;
    ASSERT_EQ(dd.ddClear(0, int32_t(clear)), 1);
    fillRect(ref.back, 0, 0, kW, kH, clear);
    for (int t = 0; t < 24; ++t)
      copy(0, 16 * (t % 6), 16 * (t / 6), 16, 16, 1 + t % 2, 16 * (tiles[size_t(t)] % 4), 16 * (tiles[size_t(t)] / 4),
           true);
    if (change == 3) copy(2, 0, 0, 16, 16, 3, 16, 0, false);
    if (change == 4) {
      ASSERT_EQ(dd.ddFillRect(0, 8, 8, 40, 20, 0x445566), 1);
      fillRect(ref.back, 8, 8, 32, 12, 0x445566);
    }
    if (change == 5) {
      // A scaled copy cannot be put off: the frame is drawn first.
      ASSERT_EQ(dd.ddStretchBlt(0, 30, 20, 24, 12, 3, 0, 0, 16, 16, 1), 1);
      stretchRect(ref.back, 30, 20, 24, 12, ref.sheets[2], 0, 0, 16, 16, true);
    }
    copy(0, spriteX, spriteY, 16, 16, 3, 16 * (frame % 2), 32, true);
    if (change == 6) {
      // Read before it is shown.
      ASSERT_EQ(dd.surface(0)->pixels, ref.back.pixels) << "frame " << frame;
    }
    if (change == 7) {
      ASSERT_EQ(dd.ddSetColorKey(1, 0xFF0000), 1);
      ref.sheets[0].colorKey = 0xFF0000;
    }
    if (change == 8) {
      ASSERT_EQ(dd.ddSetColorKey(1, 0), 1);
      ref.sheets[0].colorKey = 0;
    }
    ASSERT_EQ(dd.ddUpdateWindow(0), 1);
    ASSERT_EQ(target.shown.pixels, ref.back.pixels) << "frame " << frame;
    ASSERT_EQ(target.fault, "");
    if (change == 9) {
      // Drawn after the present, without a clear: shown at the next present.
      copy(0, 40, 40, 16, 16, 1, 0, 0, true);
      ASSERT_EQ(dd.ddUpdateWindow(0), 1);
      ASSERT_EQ(target.shown.pixels, ref.back.pixels) << "frame " << frame;
      ASSERT_EQ(target.fault, "");
    }
  }
}

}  // namespace
}  // namespace plat
