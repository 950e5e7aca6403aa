#include "field/story_map_changes.h"

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace veldara {
namespace {

TEST(StoryMapChanges, TheSixCellsFollowTheFlags) {
  struct Case {
    int screw, cutter, raid;
    int hole, forest, mountains, southWest, rock, toTheDoll;  // map 2, 12, 15, 57, 18, 48
  } cases[] = {
      {0, 0, 0, 7, 133, 133, 133, 131, 50},   // the start: map 2's hole keeps its loaded tile
      {0, 0, 1, 133, 50, 50, 50, 131, 50},    // dad along: the ways open, the hole closes
      {0, 1, 1, 133, 133, 50, 50, 131, 50},   // the first doll beaten: the forest closes again
      {1, 1, 1, 133, 133, 50, 50, 131, 133},  // the screw taken: the way to the doll closes
      {2, 1, 1, 133, 133, 50, 50, 44, 133},   // the rock opened
  };
  for (const Case& c : cases) {
    test::GameFixture fx;
    fx.world.maps[2].tiles[7][11] = 7;
    Game& g = fx.startFrom(0);
    g.IventFlag[ScrewFlag] = int16_t(c.screw);
    g.IventFlag[BookEnergyCutter] = int16_t(c.cutter);
    g.IventFlag[RaidJoined] = int16_t(c.raid);
    MapChange(g);
    MapChange(g);  // twice changes nothing more
    const std::array<int, 6> got{g.MapTile[2][12][7], g.MapTile[12][10][6], g.MapTile[15][10][5],
                                 g.MapTile[57][8][13], g.MapTile[18][13][8], g.MapTile[48][14][3]};
    EXPECT_EQ(got, (std::array<int, 6>{c.hole, c.forest, c.mountains, c.southWest, c.rock, c.toTheDoll}))
        << c.screw << c.cutter << c.raid;
  }
}

TEST(StoryMapChanges, AContinuedGameShowsTheChangedCellsFromItsFirstFrame) {
  test::GameFixture fx;
  fx.world.save = std::vector<int>(98, 0);
  fx.world.save[0] = 10;
  fx.world.save[5] = 18;
  fx.world.save[6] = 12;
  fx.world.save[7] = 8;
  fx.world.save[17 + ScrewFlag] = 2;
  Game& g = fx.startFrom(1);
  EXPECT_EQ(g.MapTile[18][13][8], 44);
}

}  // namespace
}  // namespace veldara
