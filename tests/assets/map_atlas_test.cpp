// The map atlas: maps stand beside the neighbours their edges lead to, every map gets a slot
// of its own, and the drawing shows the tiles, the warp points and the joined edges.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "atlas_image.h"
#include "atlas_layout.h"

namespace {

using atlas::MapLinks;
using atlas::Slot;

// A map whose four edges lead nowhere.
MapLinks alone(int map) { return {map, map, map, map, map}; }

struct LayoutCase {
  const char* what;
  std::vector<MapLinks> maps;
  std::map<int, Slot> expected;
};

// Each case lists five values per map; the expected slots show they work as the map, then the maps
// its north, south, west and east edges lead to, with its own number meaning the edge leads
// nowhere. In the second case, 1 is north of 0 and 2 is west of 0, so the group is shifted until
// its least column and row are 0: 1 at (1, 0), 2 at (0, 1) and 0 at (1, 1).
TEST(MapAtlasLayout, MapsStandWhereTheirEdgesLead) {
  const std::vector<LayoutCase> cases = {
      {"a square joined both ways",
       {{0, 0, 2, 0, 1}, {1, 1, 3, 0, 1}, {2, 0, 2, 2, 3}, {3, 1, 3, 2, 3}},
       {{0, {0, 0}}, {1, {1, 0}}, {2, {0, 1}}, {3, {1, 1}}}},
      {"a neighbour to the north and west moves the group right and down",
       {{0, 1, 0, 2, 0}, {1, 1, 0, 1, 1}, {2, 2, 2, 2, 0}},
       {{1, {1, 0}}, {2, {0, 1}}, {0, {1, 1}}}},
      {"a one-way link is followed when its slot is free",
       {{0, 0, 1, 0, 0}, alone(1)},
       {{0, {0, 0}}, {1, {0, 1}}}},
      {"a map reached one way brings its two-way neighbours along",
       {{0, 0, 1, 0, 0}, {1, 1, 1, 1, 2}, {2, 2, 2, 1, 2}},
       {{0, {0, 0}}, {1, {0, 1}}, {2, {1, 1}}}},
      {"maps whose edges lead nowhere fill rows of the minimum width",
       {alone(0), alone(1), alone(2), alone(3), alone(4), alone(5)},
       {{0, {0, 0}}, {1, {1, 0}}, {2, {2, 0}}, {3, {3, 0}}, {4, {0, 1}}, {5, {1, 1}}}},
      {"a link to a map that is not drawn is left out",
       {{0, 0, 0, 0, 7}, {2, 2, 2, 7, 2}},
       {{0, {0, 0}}, {2, {1, 0}}}},
  };
  // Comparing whole maps fails on a wrong slot, on a missing map and on a map that should have
  // been left out; the case's label names the failure.
  for (const LayoutCase& c : cases) EXPECT_EQ(atlas::LayOutMaps(c.maps), c.expected) << c.what;
}

// 0's east edge and 2's west edge join 0 and 2, 2 and 3 are joined north and south, and 3 and 4
// are joined west and east. That brings 4 to (0, 1), the slot that 0's one-way south link to 1
// would have taken, so 1 must start a new group.
TEST(MapAtlasLayout, AOneWayLinkNeverTakesTheSlotOfATwoWayLink) {
  // 0 leads south to 1, but 1 does not lead back; 4 reaches the slot below 0 both ways,
  // round by 2 and 3.
  const std::vector<MapLinks> maps = {
      {0, 0, 1, 0, 2}, alone(1), {2, 2, 3, 0, 2}, {3, 2, 3, 4, 3}, {4, 4, 4, 4, 3}};
  const std::map<int, Slot> slots = atlas::LayOutMaps(maps);
  EXPECT_EQ(slots.at(4), (Slot{0, 1}));
  EXPECT_EQ(slots.at(3), (Slot{1, 1}));
  // The first group fills columns 0 and 1, so the next group starts at column 2.
  EXPECT_EQ(slots.at(1), (Slot{2, 0})) << "map 1 starts a group of its own, packed beside the first";
}

// Maps 0, 1 and 2 each lead east to the next and west to the one before, so placing by edges alone
// would come back to a filled slot. Map 3 stands alone and must still be placed.
TEST(MapAtlasLayout, LinksThatGoRoundInACircleStillGiveEveryMapItsOwnSlot) {
  // Like the lost forest: walking east three times comes back to the start.
  const std::vector<MapLinks> maps = {{0, 0, 0, 2, 1}, {1, 1, 1, 0, 2}, {2, 2, 2, 1, 0}, {3, 3, 3, 3, 3}};
  const std::map<int, Slot> slots = atlas::LayOutMaps(maps);
  ASSERT_EQ(slots.size(), 4u);
  std::set<std::pair<int, int>> seen;
  for (const auto& [map, s] : slots) {
    EXPECT_GE(s.column, 0);
    EXPECT_GE(s.row, 0);
    EXPECT_TRUE(seen.insert({s.column, s.row}).second) << "map " << map << " shares a slot";
  }
}

// A tile sheet of 14 x 10 cells, each cell one plain colour: index k + 1 for kind k.
plat::IndexedBitmap plainSheet() {
  // 448 by 320 is 14 by 10 cells of 32 pixels. For pixel (40, 70) the cell is column 1, row 2, so
  // its index is 1 + 2 * 14 + 1 = 30. Palette entry 0 stays at its default, and each other entry i
  // gets its own colour (i, 255 - i, 40).
  plat::IndexedBitmap b;
  b.width = 448, b.height = 320;
  b.palette.assign(256, {});
  for (int i = 1; i < 256; ++i) b.palette[size_t(i)] = {uint8_t(i), uint8_t(255 - i), 40};
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) b.pixels.push_back(uint8_t(1 + (y / 32) * 14 + x / 32));
  return b;
}

// The image holds three bytes per pixel, row after row.
plat::Rgb pixel(const sheet::RgbImage& image, int x, int y) {
  const uint8_t* p = &image.rgb[(size_t(y) * image.width + x) * 3];
  return {p[0], p[1], p[2]};
}

TEST(MapAtlasImage, CellsShowTheirTilesAndWarpPointsAreMarked) {
  auto world = std::make_unique<veldara::WorldTables>();
  // Kind k is placed at sheet column k % 14 and row k / 14, the same cell that plainSheet fills
  // with index k + 1. So tile 20 should show palette entry 21.
  for (int k = 0; k < veldara::kTileKinds; ++k) world->TileSx[k] = int16_t(k % 14), world->TileSy[k] = int16_t(k / 14);
  world->MapTile[5][3][2] = 20;  // map 5, cell (3, 2): tile 20
  world->WarpCount = 2;
  // Warps are read from index 1 up to WarpCount. The second warp lies on map 6, which has no slot.
  world->WarpMap[1] = 5, world->WarpX[1] = 9, world->WarpY[1] = 9;
  world->WarpMap[2] = 6, world->WarpX[2] = 1, world->WarpY[2] = 1;
  const plat::IndexedBitmap sheet = plainSheet();
  const std::map<int, Slot> slots = {{5, {1, 0}}};
  const sheet::RgbImage image = atlas::DrawAtlas(*world, sheet, slots, {}, "");
  EXPECT_EQ(image.width, atlas::MapLeft({2, 0}));
  const int left = atlas::MapLeft({1, 0}), top = atlas::MapTop({1, 0});
  // Cell (3, 2) is read at pixel column 2 and row 1 of the map, and warp (9, 9) at cell 8, 8, so
  // the map's cell coordinates count from 1.
  EXPECT_EQ(pixel(image, left + 2 * 32 + 5, top + 32 + 7), sheet.palette[21]) << "tile 20 at (3, 2)";
  EXPECT_EQ(pixel(image, left + 5, top + 5), sheet.palette[1]) << "tile 0 elsewhere";
  // Offset 1 inside the warp's cell lies on its frame; offset 16 is the middle.
  const plat::Rgb warpFrame = pixel(image, left + 8 * 32 + 1, top + 8 * 32 + 16);
  EXPECT_NE(warpFrame, sheet.palette[1]) << "the warp point (9, 9) is framed";
  EXPECT_EQ(pixel(image, left + 8 * 32 + 16, top + 8 * 32 + 16), sheet.palette[1]) << "its middle stays clear";
}

TEST(MapAtlasImage, AnEdgeIntoTheNeighbourBesideItIsBridged) {
  auto world = std::make_unique<veldara::WorldTables>();
  for (int m = 0; m < 3; ++m) world->MapNorth[m] = world->MapSouth[m] = world->MapWest[m] = world->MapEast[m] = int16_t(m);
  // Only 0 and 1 lead into each other, so only the gap between them should be bridged.
  world->MapEast[0] = 1, world->MapWest[1] = 0;  // 0 and 1 joined; 1 and 2 stand side by side only
  const std::map<int, Slot> slots = {{0, {0, 0}}, {1, {1, 0}}, {2, {2, 0}}};
  const sheet::RgbImage image = atlas::DrawAtlas(*world, plainSheet(), slots, {}, "");
  const int y = atlas::MapTop({0, 0}) + 100;
  // Half a gap left of a map's left edge is the middle of the gap between it and the map before
  // it.
  const plat::Rgb joined = pixel(image, atlas::MapLeft({1, 0}) - atlas::kGap / 2, y);
  const plat::Rgb apart = pixel(image, atlas::MapLeft({2, 0}) - atlas::kGap / 2, y);
  EXPECT_NE(joined, apart);
  // Pixel (2, 2) lies in the image's corner, outside every map, so it shows the background.
  EXPECT_EQ(apart, pixel(image, 2, 2)) << "an edge that leads elsewhere shows the background";
}

}  // namespace
