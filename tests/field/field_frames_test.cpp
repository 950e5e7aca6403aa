// What every presented frame of a walking step and of a map-edge scroll shows. The tile sheet
// and the heroine's sheet are painted over with one plain colour per cell, so that each frame
// can be compared whole with the picture the cell places and the offsets say it must be.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "field/field_mode.h"
#include "game_fixture.h"
#include "shell/input.h"

namespace veldara {
namespace {

using test::GameFixture;

constexpr int kWidth = 626, kHeight = 453;
// The cell step of directions 0..4: none, up, right, down, left.
constexpr int kDx[] = {0, 0, 1, 0, -1};
constexpr int kDy[] = {0, -1, 0, 1, 0};
constexpr Key kArrow[] = {Key::Space, Key::Up, Key::Right, Key::Down, Key::Left};

// The colour painted on tile sheet cell (u, v) and on heroine sheet cell (frame column c,
// direction d); all differ from each other and from black, the transparent colour.
uint32_t SheetColour(int u, int v) { return 0x010000u * uint32_t(v + 1) + 0x000100u * uint32_t(u + 1) + 0x40u; }
uint32_t HeroineColour(int ashi, int direction) { return 0xE00000u + (ashi > 0 ? 0x10u : 0u) + uint32_t(direction); }

// Fills the part of a rectangle that lies inside the picture.
void FillClipped(plat::Surface& s, int x, int y, int w, int h, uint32_t colour) {
  for (int py = std::max(y, 0); py < std::min(y + h, s.height); ++py)
    for (int px = std::max(x, 0); px < std::min(x + w, s.width); ++px) s.at(px, py) = colour;
}

// Where the first pixel differs, or "" when the pictures are the same.
std::string FirstDifference(const plat::Surface& got, const plat::Surface& want) {
  if (got.width != want.width || got.height != want.height) return "the sizes differ";
  for (int y = 0; y < want.height; ++y)
    for (int x = 0; x < want.width; ++x)
      if (got.at(x, y) != want.at(x, y)) {
        std::ostringstream s;
        s << "pixel (" << x << ", " << y << ") is " << std::hex << got.at(x, y) << ", not " << want.at(x, y);
        return s.str();
      }
  return "";
}

struct Heroine {
  int x, y;
  int ashi, direction;
};

class FieldFrames : public ::testing::Test {
 protected:
  // A new game moved to map 5 at (x, y), facing up, with the sheets painted; every frame
  // presented from now on is kept.
  Game& start(int x, int y) {
    Game& g = fx.startFrom(0);
    g.MapNo = 5;
    g.PosX = int16_t(x);
    g.PosY = int16_t(y);
    g.LastMuki = 1;
    g.EncountCnt = 20;
    plat::Surface& tiles = *g.dd.surface(g.Surf[2]);
    for (int py = 0; py < tiles.height; ++py)
      for (int px = 0; px < tiles.width; ++px) tiles.at(px, py) = SheetColour(px / 32, py / 32);
    plat::Surface& sheet = *g.dd.surface(g.Surf[3]);
    for (int py = 0; py < sheet.height; ++py)
      for (int px = 0; px < sheet.width; ++px)
        sheet.at(px, py) = py < 128 ? HeroineColour(px < 32 ? -1 : 1, py / 32 + 1) : 0x777777u;
    frames.clear();
    fx.host.onPresent = [this](const plat::Surface& shown) { frames.push_back(shown); };
    return g;
  }
  void tickHolding(Game& g, Key k) {
    fx.host.keys().press(k);
    Timer1_Timer(g);
    fx.host.keys().release(k);
  }
  // The frame of the tiles `tileAt`(column, row) at the cell places, with the heroine over them.
  plat::Surface expected(Game& g, const std::function<int(int, int)>& tileAt, Heroine h) {
    plat::Surface s(kWidth, kHeight, 0);
    for (int y = 1; y <= 14; ++y)
      for (int x = 1; x <= 15; ++x) {
        const int t = tileAt(x, y);
        FillClipped(s, 32 * x - 42, 32 * y - 30, 32, 32, SheetColour(g.TileSx[t], g.TileSy[t]));
      }
    FillClipped(s, h.x, h.y, 32, 32, HeroineColour(h.ashi, h.direction));
    return s;
  }

  GameFixture fx;
  std::vector<plat::Surface> frames;
};

// Map m's cell (x, y) of the test world: walkable tile kinds that differ along every row and column.
int TestTile(int m, int x, int y) { return (m * 37 + x * 11 + y * 5) % 100; }

TEST_F(FieldFrames, EveryFrameOfAStepShowsHerAtHerSpeedsOffsetFacingTheWayAsked) {
  for (int y = 1; y <= 14; ++y)
    for (int x = 1; x <= 15; ++x) fx.world.maps[5].tiles[y][x - 1] = TestTile(5, x, y);
  const std::vector<int> offsets[] = {
      {8, 16, 24, 32}, {16, 32}, {4, 8, 12, 16, 20, 24, 28, 32}, {4, 8, 12, 16, 20, 24, 28, 32}};
  for (int speed = 0; speed <= 3; ++speed)
    for (int d = 1; d <= 4; ++d) {
      Game& g = start(8, 7);
      g.WaitType = int16_t(speed);
      g.LastMuki = int16_t(d % 4 + 1);  // she faces another way than she walks
      g.Ashi = 1;
      tickHolding(g, kArrow[d]);
      const std::vector<int>& o = offsets[speed];
      ASSERT_EQ(frames.size(), o.size()) << "speed " << speed << ", direction " << d;
      for (size_t i = 0; i < o.size(); ++i) {
        // Her walking frame turns before every frame: -1 first, as she started on +1.
        const Heroine h{32 * 8 - 42 + o[i] * kDx[d], 32 * 7 - 30 + o[i] * kDy[d], i % 2 ? 1 : -1, d};
        EXPECT_EQ(FirstDifference(frames[i], expected(g, [](int x, int y) { return TestTile(5, x, y); }, h)), "")
            << "speed " << speed << ", direction " << d << ", frame " << i + 1;
      }
      fx.game.reset();
    }
}

TEST_F(FieldFrames, EveryFrameOfAScrollShowsTheNeighbourComingInAndHerWalkingAgainstTheTiles) {
  fx.world.maps[5].north = 43;
  fx.world.maps[5].east = 42;
  fx.world.maps[5].south = 44;
  fx.world.maps[5].west = 41;
  for (int m : {5, 41, 42, 43, 44})
    for (int y = 1; y <= 14; ++y)
      for (int x = 1; x <= 15; ++x) fx.world.maps[m].tiles[y][x - 1] = TestTile(m, x, y) + 30 * (m != 5);
  const struct Case {
    int direction, x, y, neighbour, frames;
  } cases[] = {{1, 6, 1, 43, 14}, {2, 15, 9, 42, 15}, {3, 10, 14, 44, 14}, {4, 1, 5, 41, 15}};
  for (const Case& c : cases) {
    Game& g = start(c.x, c.y);
    tickHolding(g, kArrow[c.direction]);
    ASSERT_EQ(int(frames.size()), c.frames) << "direction " << c.direction;
    const int dx = kDx[c.direction], dy = kDy[c.direction];
    for (int k = 1; k <= c.frames; ++k) {
      // Frame k looks at the two maps joined along the edge, moved k cells towards the
      // neighbour: column (or row) i of the view is cell i + k of the joined strip walking
      // east (south), and cell i - k of the strip with the neighbour first walking west (north).
      auto tileAt = [&](int x, int y) {
        int sx = x + k * dx, sy = y + k * dy;  // in the old map's own numbers
        int map = 5;
        if (sx < 1) sx += 15, map = c.neighbour;
        if (sx > 15) sx -= 15, map = c.neighbour;
        if (sy < 1) sy += 14, map = c.neighbour;
        if (sy > 14) sy -= 14, map = c.neighbour;
        return g.MapTile[map][sx][sy];
      };
      // Carried one cell a frame against her walk, she walks 32 k / 15 (or / 14) pixels on,
      // floored towards minus infinity.
      const int cellX = c.x - k * dx, cellY = c.y - k * dy;
      const Heroine h{32 * cellX - 42 + int(std::floor(dx * k * 32 / 15.0)),
                      32 * cellY - 30 + int(std::floor(dy * k * 32 / 14.0)), 1, c.direction};
      EXPECT_EQ(FirstDifference(frames[size_t(k - 1)], expected(g, tileAt, h)), "")
          << "direction " << c.direction << ", frame " << k;
    }
    fx.game.reset();
  }
}

}  // namespace
}  // namespace veldara
