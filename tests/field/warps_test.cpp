#include "field/warps.h"

#include <gtest/gtest.h>

#include "field/field_mode.h"
#include "game_fixture.h"
#include "shell/input.h"
#include "shell/vb_dsound.h"

namespace veldara {
namespace {

using test::GameFixture;

class Warps : public ::testing::Test {
 protected:
  void SetUp() override {
    // Points 3 and 4: map 6 (5, 5) and map 7 (2, 2); 5 and 6: map 7 (3, 3) and map 8 (9, 9).
    fx.world.warps[3] = {6, 5, 5};
    fx.world.warps[4] = {7, 2, 2};
    fx.world.warps[5] = {7, 3, 3};
    fx.world.warps[6] = {8, 9, 9};
  }
  Game& start() {
    fx.world.writeSounds();
    Game& g = fx.startFrom(0);
    g.EncountCnt = 20;
    return g;
  }
  void place(Game& g, int map, int x, int y) {
    g.MapNo = int16_t(map);
    g.PosX = int16_t(x);
    g.PosY = int16_t(y);
  }
  void step(Game& g, Key k) {
    fx.host.keys().press(k);
    Timer1_Timer(g);
    fx.host.keys().release(k);
  }
  int warpSounds(Game& g) {
    const auto& played = fx.host.headlessSound().played;
    return int(std::count(played.begin(), played.end(), SoundBuffer(g, Sound::Warp)));
  }
  GameFixture fx;
};

TEST_F(Warps, AStepOntoEitherPointOfAPairMovesHerToTheOther) {
  Game& g = start();
  place(g, 6, 5, 6);
  const int presents = fx.host.presents;
  const double t = fx.host.now();
  step(g, Key::Up);
  EXPECT_EQ((std::array<int, 3>{g.MapNo, g.PosX, g.PosY}), (std::array<int, 3>{7, 2, 2}));
  EXPECT_EQ(warpSounds(g), 1);
  EXPECT_EQ(fx.host.presents - presents, 2 + 23 + 1);  // the step, the wipe, the new place
  // Each present takes a display refresh, and each step of the wipe waits 0.02 s more.
  EXPECT_NEAR(fx.host.now() - t, (2 + 23 + 1) / 60.0 + 23 * 0.02, 0.001);
  EXPECT_EQ(g.LastMuki, 1);
  step(g, Key::Down);  // off the arrival point: nothing
  step(g, Key::Up);    // back onto point 4: to point 3
  EXPECT_EQ((std::array<int, 3>{g.MapNo, g.PosX, g.PosY}), (std::array<int, 3>{6, 5, 5}));
  EXPECT_EQ(warpSounds(g), 2);
}

TEST_F(Warps, TheFirstAndTheLastPairWarpBothWays) {
  fx.world.warps[1] = {20, 3, 3};
  fx.world.warps[2] = {21, 4, 4};
  fx.world.warps[67] = {22, 5, 5};
  fx.world.warps[68] = {23, 6, 6};
  const struct {
    int map, x, y;  // the point stepped onto from the cell below it
    int toMap, toX, toY;
  } cases[] = {{20, 3, 3, 21, 4, 4}, {21, 4, 4, 20, 3, 3}, {22, 5, 5, 23, 6, 6}, {23, 6, 6, 22, 5, 5}};
  for (const auto& c : cases) {
    Game& g = start();
    place(g, c.map, c.x, c.y + 1);
    step(g, Key::Up);
    EXPECT_EQ((std::array<int, 3>{g.MapNo, g.PosX, g.PosY}), (std::array<int, 3>{c.toMap, c.toX, c.toY}))
        << "from map " << c.map;
    EXPECT_EQ(warpSounds(g), 1) << "from map " << c.map;
    fx.game.reset();
    fx.host.headlessSound().played.clear();
  }
}

TEST_F(Warps, OnlyAStepOntoAPointWarpsNotStandingTurningOrScrollingOntoIt) {
  fx.world.maps[6].east = 7;
  fx.world.maps[6].tiles[5][5] = 120;  // blocked, right of point 3
  fx.world.warps[4] = {7, 1, 5};       // point 4 on map 7's west edge
  Game& g = start();
  place(g, 6, 5, 5);                   // on point 3 without a step
  Timer1_Timer(g);                     // no key
  step(g, Key::Right);                 // blocked: she only turns
  EXPECT_EQ((std::array<int, 4>{g.MapNo, g.PosX, g.PosY, g.LastMuki}), (std::array<int, 4>{6, 5, 5, 2}));
  place(g, 6, 15, 5);
  step(g, Key::Right);  // the scroll lands on point 4
  EXPECT_EQ((std::array<int, 3>{g.MapNo, g.PosX, g.PosY}), (std::array<int, 3>{7, 1, 5}));
  EXPECT_EQ(warpSounds(g), 0);
  step(g, Key::Down);
  step(g, Key::Up);  // a step onto point 4 warps
  EXPECT_EQ((std::array<int, 3>{g.MapNo, g.PosX, g.PosY}), (std::array<int, 3>{6, 5, 5}));
  EXPECT_EQ(warpSounds(g), 1);
}

TEST_F(Warps, AnOddArrivalThatIsALaterOddPointWarpsAgainAtOnce) {
  fx.world.warps[4] = {7, 3, 3};  // point 3's partner is where point 5 stands
  Game& g = start();
  place(g, 6, 5, 4);
  step(g, Key::Down);
  EXPECT_EQ((std::array<int, 3>{g.MapNo, g.PosX, g.PosY}), (std::array<int, 3>{8, 9, 9}));
  EXPECT_EQ(warpSounds(g), 2);
}

TEST_F(Warps, APlaceWithAnOddAndAnEvenPointTakesTheOddPartner) {
  fx.world.warps[7] = {9, 4, 4};
  fx.world.warps[8] = {10, 1, 1};
  fx.world.warps[10] = {9, 4, 4};  // even point 10 shares the cell of odd point 7
  fx.world.warps[9] = {11, 6, 6};
  Game& g = start();
  place(g, 9, 4, 5);
  step(g, Key::Up);
  EXPECT_EQ((std::array<int, 3>{g.MapNo, g.PosX, g.PosY}), (std::array<int, 3>{10, 1, 1}));
  EXPECT_EQ(warpSounds(g), 1);
}

TEST_F(Warps, TheWipeIsGreyFromLightToBlack) {
  Game& g = start();
  place(g, 6, 5, 6);
  std::vector<uint32_t> middle;
  fx.host.onPresent = [&](const plat::Surface&) { middle.push_back(g.dd.surface(0)->at(100, 230)); };
  step(g, Key::Up);
  ASSERT_EQ(middle.size(), 26u);
  EXPECT_EQ(middle[2], 0xDCDCDCu);   // step 1: 230 - 10
  EXPECT_EQ(middle[23], 0x0A0A0Au);  // step 22: 230 - 220
  EXPECT_EQ(middle[24], 0x0A0A0Au);  // step 23 reaches past the buffer and draws nothing
}

TEST_F(Warps, AStepThatEmptiesTheCounterWarpsFirstAndTheBattleIsDueAtTheArrival) {
  Game& g = start();
  place(g, 6, 5, 6);
  g.EncountCnt = 1;
  step(g, Key::Up);
  EXPECT_EQ(g.MapNo, 7);
  EXPECT_GE(g.EncountCnt, 10);  // drawn anew when the battle was started
}

}  // namespace
}  // namespace veldara
