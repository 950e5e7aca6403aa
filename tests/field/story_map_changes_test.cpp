/*
 * Checks MapChange, which rewrites six story cells of the game's MapTile from three flags:
 * ScrewFlag, BookEnergyCutter and RaidJoined. The first test goes through every combination of set
 * and never-set values and runs MapChange twice. It then compares each cell with a table keyed by
 * flag value. The other tests show that the hole on map 2 stays closed once it is closed, and that
 * a continued game gets the changed rock when it loads. The world's tiles[7][11] on map 2 is what
 * shows up at MapTile[2][12][7], as the first check of the second test confirms.
 */
#include "field/story_map_changes.h"

#include <gtest/gtest.h>

#include <map>

#include "game_fixture.h"

namespace veldara {
namespace {

constexpr int kLoaded = 7;  // the tile the test world loads at map 2 (12, 7)

TEST(StoryMapChanges, TheSixCellsFollowFlags60_78And80InEveryCombination) {
  // Each cell's tile by the flags it reads; 3, -1 and 2 are values the game never sets.
  const std::map<int, int> hole{{0, kLoaded}, {1, 133}, {2, kLoaded}, {-1, kLoaded}};  // map 2 (12, 7) by 80
  const std::map<std::pair<int, int>, int> forest{                                     // map 12 (10, 6) by 78, 80
      {{0, 0}, 133},  {{1, 0}, 133}, {{2, 0}, 133},  {{-1, 0}, 133}, {{0, 1}, 50},  {{1, 1}, 133},
      {{2, 1}, 50},   {{-1, 1}, 50}, {{0, 2}, 50},   {{1, 2}, 133},  {{2, 2}, 50},  {{-1, 2}, 50},
      {{0, -1}, 50},  {{1, -1}, 133}, {{2, -1}, 50}, {{-1, -1}, 50}};
  const std::map<int, int> ways{{0, 133}, {1, 50}, {2, 50}, {-1, 50}};                 // maps 15 and 57 by 80
  const std::map<int, int> rock{{0, 131}, {1, 131}, {2, 44}, {3, 44}, {-1, 44}};   // map 18 (13, 8) by 60
  const std::map<int, int> toTheDoll{{0, 50}, {1, 133}, {2, 133}, {3, 50}, {-1, 50}};  // map 48 (14, 3) by 60
  test::GameFixture fx;
  fx.world.maps[2].tiles[7][11] = kLoaded;
  Game& g = fx.startFrom(0);
  // Loops over 5 × 4 × 4 = 80 combinations on one game.
  for (int screw : {0, 1, 2, 3, -1})
    for (int cutter : {0, 1, 2, -1})
      for (int raid : {0, 1, 2, -1}) {
        // The cell is put back each time, because a hole closed by an earlier combination would
        // otherwise still read 133.
        g.MapTile[2][12][7] = kLoaded;  // as loaded: the hole once closed stays closed (below)
        g.IventFlag[ScrewFlag] = int16_t(screw);
        g.IventFlag[BookEnergyCutter] = int16_t(cutter);
        g.IventFlag[RaidJoined] = int16_t(raid);
        MapChange(g);
        MapChange(g);  // twice changes nothing more
        const std::array<int, 6> got{g.MapTile[2][12][7], g.MapTile[12][10][6], g.MapTile[15][10][5],
                                     g.MapTile[57][8][13], g.MapTile[18][13][8], g.MapTile[48][14][3]};
        const std::array<int, 6> want{hole.at(raid),  forest.at({cutter, raid}), ways.at(raid),
                                      ways.at(raid),  rock.at(screw),            toTheDoll.at(screw)};
        EXPECT_EQ(got, want) << "flags 60, 78, 80: " << screw << ", " << cutter << ", " << raid;
      }
}

TEST(StoryMapChanges, TheHoleOnceClosedStaysClosed) {
  test::GameFixture fx;
  fx.world.maps[2].tiles[7][11] = kLoaded;
  Game& g = fx.startFrom(0);
  EXPECT_EQ(g.MapTile[2][12][7], kLoaded);
  // Raid 1 closes the hole; setting the flag back to 0 and running MapChange again does not reopen
  // it.
  g.IventFlag[RaidJoined] = 1;
  MapChange(g);
  g.IventFlag[RaidJoined] = 0;
  MapChange(g);
  EXPECT_EQ(g.MapTile[2][12][7], 133);
}

TEST(StoryMapChanges, AContinuedGameShowsTheChangedCellsFromItsFirstFrame) {
  test::GameFixture fx;
  fx.world.saveAt(18, 12, 8, 10);
  // Writes ScrewFlag's saved value 2 into the save at 17 + ScrewFlag, so loading alone must
  // already move the rock to 44.
  fx.world.save[17 + ScrewFlag] = 2;
  Game& g = fx.startFrom(1);
  EXPECT_EQ(g.MapTile[18][13][8], 44);
}

}  // namespace
}  // namespace veldara
