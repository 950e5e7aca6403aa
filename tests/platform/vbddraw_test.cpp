/*
 * Tests VbDDraw against a FakeTarget that counts presents, records error boxes and can fail
 * drawing setup at a named step. The fixture starts an 8 x 6 back buffer and loads a numbered 4 x
 * 4 bitmap as the source surface. picture() turns the back buffer into letters, so each expected
 * result is written as text. The tests cover clipping of ddSafeBltFast, refused handles, the size
 * check of a present, colour keys, bounds of fills and scaled copies, failed start-up and colour
 * conversion.
 */
#include "draw/vbddraw.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

struct FakeTarget : DrawTarget {
  std::string failAt;
  int presents = 0;
  std::vector<std::pair<std::string, std::string>> boxes;
  // failAt is handed back as the failed step, and only an empty failAt succeeds, so drawing opens
  // unless a test names a step.
  bool openDrawing(int, int, std::string& failedStep) override {
    failedStep = failAt;
    return failAt.empty();
  }
  void closeDrawing() override {}
  void presentPicture(const Surface&) override { ++presents; }
  void drawingError(const std::string& title, const std::string& text) override { boxes.emplace_back(title, text); }
};

// A 4 x 4 bitmap whose pixel (x, y) has palette index 1 + x + 4y, each index its own grey;
// index 0 (black) is unused so that every pixel is copied.
IndexedBitmap numbered(int w, int h) {
  IndexedBitmap b;
  b.width = w;
  b.height = h;
  // One palette entry more than pixels: entry i is grey i, and each pixel gets its own index from
  // 1 up, so no pixel matches black.
  b.palette.resize(1 + w * h);
  for (int i = 0; i < int(b.palette.size()); ++i) b.palette[i] = Rgb{uint8_t(i), uint8_t(i), uint8_t(i)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.pixels.push_back(uint8_t(1 + x + w * y));
  return b;
}

// All three channels are equal, so whichever byte picture() reads gives back i.
uint32_t grey(int i) { return pixelOf(uint8_t(i), uint8_t(i), uint8_t(i)); }

class DDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Surface 0 is the 8 x 6 back buffer that picture() reads.
    ASSERT_EQ(dd.ddInit(1, 8, 6, 0), 1);
    src = dd.ddCreateSurfaceFromBitmap(numbered(4, 4));
    ASSERT_NE(src, 0);
  }
  // Returns the back buffer as text: '.' for black, else 'a' + (grey - 1).
  std::string picture() {
    std::string s;
    const Surface& b = *dd.surface(0);
    for (int y = 0; y < b.height; ++y) {
      for (int x = 0; x < b.width; ++x) {
        const uint32_t p = b.at(x, y);
        // Example: a pixel of grey 6 prints 'f', which is index 1 + 1 + 4 * 1 of the source, its
        // pixel (1, 1).
        s += p == 0 ? '.' : char('a' + int(p & 0xFF) - 1);
      }
      s += '\n';
    }
    return s;
  }
  FakeTarget target;
  VbDDraw dd{target};
  int32_t src = 0;
};

// Example from the second case: x = -2, w = 4 puts source columns 2 and 3 at columns 0 and 1,
// giving "cd" and "gh". In the source cases, sr and sb act as exclusive edges: sx = 1, sr = 3
// copies only columns 1 and 2 ("bc").
TEST_F(DDrawTest, SafeBltFastClipsInItsOrder) {
  struct Case {
    const char* what;
    int x, y, w, h, clipR, clipB, sx, sy, sr, sb;
    int32_t result;
    const char* picture;
  } cases[] = {
      {"plain copy", 1, 1, 4, 4, 8, 6, 0, 0, 0, 0, 1,
       "........\n.abcd...\n.efgh...\n.ijkl...\n.mnop...\n........\n"},
      {"negative x cuts the source's left", -2, 0, 4, 2, 8, 6, 0, 0, 0, 0, 1,
       "cd......\ngh......\n........\n........\n........\n........\n"},
      {"negative y cuts the source's top", 0, -3, 2, 4, 8, 6, 0, 0, 0, 0, 1,
       "mn......\n........\n........\n........\n........\n........\n"},
      {"clip right and bottom cut", 6, 4, 4, 4, 8, 6, 0, 0, 0, 0, 1,
       "........\n........\n........\n........\n......ab\n......ef\n"},
      {"wholly past the clip draws nothing but succeeds", 9, 0, 4, 4, 8, 6, 0, 0, 0, 0, 1,
       "........\n........\n........\n........\n........\n........\n"},
      {"source row -4 (no direction) draws nothing", 0, 0, 4, 4, 8, 6, 0, -4, 0, 0, 1,
       "........\n........\n........\n........\n........\n........\n"},
      {"negative source x moves the destination right", 0, 0, 3, 1, 8, 6, -1, 0, 0, 0, 1,
       ".ab.....\n........\n........\n........\n........\n........\n"},
      {"source right cuts the width", 0, 0, 4, 1, 8, 6, 1, 0, 3, 0, 1,
       "bc......\n........\n........\n........\n........\n........\n"},
      {"source bottom cuts the height", 0, 0, 1, 4, 8, 6, 0, 2, 0, 3, 1,
       "i.......\n........\n........\n........\n........\n........\n"},
      {"no clip and past the surface is refused", 6, 0, 4, 1, 0, 0, 0, 0, 0, 0, 0,
       "........\n........\n........\n........\n........\n........\n"},
  };
  for (const Case& c : cases) {
    // Each case starts from black, so its picture shows only its own copy.
    dd.ddClear(0, 0);
    EXPECT_EQ(dd.ddSafeBltFast(0, c.x, c.y, c.w, c.h, c.clipR, c.clipB, src, c.sx, c.sy, c.sr, c.sb, 0), c.result)
        << c.what;
    EXPECT_EQ(picture(), c.picture) << c.what;
  }
}

// A source handle of 0 and a destination handle of 77 are both refused with 0.
TEST_F(DDrawTest, MissingSurfacesFail) {
  EXPECT_EQ(dd.ddSafeBltFast(0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(dd.ddSafeBltFast(77, 0, 0, 1, 1, 0, 0, src, 0, 0, 0, 0, 0), 0);
  // After quitting, clear and update fail and nothing reaches the target.
  dd.ddQuit();
  EXPECT_EQ(dd.ddClear(0, 0), 0);
  EXPECT_EQ(dd.ddUpdateWindow(0), 0);
  EXPECT_EQ(target.presents, 0);
}

TEST_F(DDrawTest, UpdateWindowPresentsOnlyASurfaceOfTheBackBuffersSize) {
  // A surface is presented only when its size is the back buffer's; here sizes differ, so nothing
  // is presented.
  EXPECT_EQ(dd.ddUpdateWindow(src), 0);  // 4 x 4 on an 8 x 6 back buffer
  EXPECT_EQ(target.presents, 0);
  const int32_t sameSize = dd.ddCreateSurfaceFromBitmap(numbered(8, 6));
  EXPECT_EQ(dd.ddUpdateWindow(sameSize), 1);
  EXPECT_EQ(dd.ddUpdateWindow(0), 1);
  EXPECT_EQ(target.presents, 2);
}

TEST_F(DDrawTest, ColourKeySkipsKeyedPixelsOnly) {
  // The key starts as the top-left pixel ('a'); black becomes the key when set.
  dd.ddClear(0, int32_t(grey(26)));  // 'z' everywhere
  // A key argument of -1 uses the source's key, 0 copies every pixel. The first key is 'a', so
  // only 'b' lands.
  dd.ddSafeBltFast(0, 0, 0, 2, 1, 8, 6, src, 0, 0, 0, 0, -1);
  EXPECT_EQ(picture().substr(0, 9), "zbzzzzzz\n");
  // With 'b' the key, only 'a' is copied: "az".
  dd.ddSetColorKey(src, int32_t(grey(2)));
  dd.ddSafeBltFast(0, 0, 1, 2, 1, 8, 6, src, 0, 0, 0, 0, -1);
  EXPECT_EQ(picture().substr(9, 9), "azzzzzzz\n");
  dd.ddSafeBltFast(0, 0, 2, 2, 1, 8, 6, src, 0, 0, 0, 0, 0);  // no key: both copied
  EXPECT_EQ(picture().substr(18, 9), "abzzzzzz\n");
  dd.ddSetColorKey(src, -1);  // back to the top-left pixel
  dd.ddSafeBltFast(0, 0, 3, 2, 1, 8, 6, src, 0, 0, 0, 0, -1);
  EXPECT_EQ(picture().substr(27, 9), "zbzzzzzz\n");
}

TEST_F(DDrawTest, FillRectAndStretchRefuseRectanglesOutsideTheSurface) {
  // The last four arguments of ddFillRect are edges, not sizes: a bottom of 7 lies past the sixth
  // row.
  EXPECT_EQ(dd.ddFillRect(0, 0, 0, 8, 7, int32_t(grey(1))), 0);  // one row past the bottom
  EXPECT_EQ(dd.ddFillRect(0, -1, 0, 2, 2, int32_t(grey(1))), 0);
  EXPECT_EQ(dd.ddStretchBlt(0, 6, 0, 4, 4, src, 0, 0, 4, 4, -1), 0);
  EXPECT_EQ(dd.ddStretchBlt(0, 0, 0, 2, 2, src, 2, 2, 4, 4, -1), 0);  // source past its surface
  EXPECT_EQ(picture(), "........\n........\n........\n........\n........\n........\n");
  // Columns 1 to 3 and rows 1 to 2, right and bottom excluded, fill two pixels of row 1.
  EXPECT_EQ(dd.ddFillRect(0, 1, 1, 3, 2, int32_t(grey(1))), 1);
  EXPECT_EQ(picture(), "........\n.aa.....\n........\n........\n........\n........\n");
}

TEST_F(DDrawTest, StretchScalesByNearestPixelAndEmptyIsNoError) {
  // Source column floor(c * 2 / 4) gives 0, 0, 1, 1 for c = 0 to 3, and every row reads source row
  // 0.
  EXPECT_EQ(dd.ddStretchBlt(0, 0, 0, 4, 2, src, 0, 0, 2, 1, 0), 1);
  EXPECT_EQ(picture(), "aabb....\naabb....\n........\n........\n........\n........\n");
  dd.ddClear(0, 0);
  // Columns and rows floor(c * 4 / 2) = 0 and 2 take indices 1, 3, 9 and 11: 'a', 'c', 'i', 'k'.
  EXPECT_EQ(dd.ddStretchBlt(0, 0, 0, 2, 2, src, 0, 0, 4, 4, 0), 1);  // halving takes every other pixel
  EXPECT_EQ(picture(), "ac......\nik......\n........\n........\n........\n........\n");
  EXPECT_EQ(dd.ddStretchBlt(0, 3, 3, 0, 0, src, 0, 0, 4, 4, -1), 1);
}

TEST(DDrawInit, FailureShowsTheLibrarysBoxAndLeavesNothingStarted) {
  FakeTarget target;
  target.failAt = "Create Primary Surface";
  VbDDraw dd(target);
  EXPECT_EQ(dd.ddInit(1, 626, 453, 0), 0);
  ASSERT_EQ(target.boxes.size(), 1u);
  EXPECT_EQ(target.boxes[0].first, "VbDDraw.Dll");
  // The box text is "Error in " followed by the step openDrawing reported.
  EXPECT_EQ(target.boxes[0].second, "Error in Create Primary Surface");
  EXPECT_FALSE(dd.started());
  // Quitting after a failed start still reports success.
  EXPECT_EQ(dd.ddQuit(), 1);
}

TEST(DDrawColour, ColourIsRedPlus256GreenPlus65536Blue) {
  FakeTarget target;
  VbDDraw dd(target);
  EXPECT_EQ(uint32_t(dd.ddColor(0)), 0u);
  EXPECT_EQ(uint32_t(dd.ddColor(255)), 0xFF0000u);
  // 230 for each of red, green and blue packs to 0xE6E6E6, red in the top byte.
  EXPECT_EQ(uint32_t(dd.ddColor(230 + 256 * 230 + 65536 * 230)), 0xE6E6E6u);
}

}  // namespace
}  // namespace plat
