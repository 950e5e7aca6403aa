#include "field/field_mode.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game_fixture.h"
#include "shell/input.h"

namespace veldara {
namespace {

using test::GameFixture;

constexpr int kBlocked = 120;  // a blocked tile kind of the test world

class FieldMode : public ::testing::Test {
 protected:
  // A new game moved to map 5, cell (8, 7), facing down, with sounds.
  Game& start() {
    fx.world.writeSounds();
    Game& g = fx.startFrom(0);
    g.MapNo = 5;
    g.PosX = 8;
    g.PosY = 7;
    g.EncountCnt = 20;
    return g;
  }
  // One field tick with the keys held down through it.
  void tickHolding(Game& g, std::initializer_list<Key> keys) {
    for (Key k : keys) fx.host.keys().press(k);
    Timer1_Timer(g);
    for (Key k : keys) fx.host.keys().release(k);
  }
  GameFixture fx;
};

TEST_F(FieldMode, UpWinsOverLeftWhenBothAreHeld) {
  Game& g = start();
  tickHolding(g, {Key::Up, Key::Left});
  EXPECT_EQ(g.PosX, 8);
  EXPECT_EQ(g.PosY, 6);
  EXPECT_EQ(g.LastMuki, 1);
  EXPECT_EQ(g.EncountCnt, 19);
  EXPECT_TRUE(g.form.Timer1.Enabled());
}

TEST_F(FieldMode, WithSeveralDirectionsAskedUpWinsThenRightThenDown) {
  const struct {
    std::vector<Key> keys;
    int stick;  // 5: the stick at rest
    int direction;
  } cases[] = {
      {{Key::Right, Key::Left}, 5, 2}, {{Key::Down, Key::Left}, 5, 3}, {{Key::Right, Key::Down}, 5, 2},
      {{Key::Up, Key::Down}, 5, 1},    {{Key::Up, Key::Right}, 5, 1},  {{Key::Right, Key::Down, Key::Left}, 5, 2},
      {{Key::Up, Key::Right, Key::Down, Key::Left}, 5, 1},
      {{Key::Left}, 8, 2},  // the stick right and the Left key
      {{Key::Down}, 4, 1},  // the stick up and the Down key
  };
  const int dx[] = {0, 0, 1, 0, -1}, dy[] = {0, -1, 0, 1, 0};
  for (const auto& c : cases) {
    Game& g = start();
    fx.host.headlessPad().direction = c.stick;
    for (Key k : c.keys) fx.host.keys().press(k);
    Timer1_Timer(g);
    EXPECT_EQ(g.LastMuki, c.direction) << c.keys.size() << " keys, stick " << c.stick;
    EXPECT_EQ(g.PosX, 8 + dx[c.direction]);
    EXPECT_EQ(g.PosY, 7 + dy[c.direction]);
    fx.game.reset();
    fx.host.keys().releaseAll();
  }
}

TEST_F(FieldMode, TheStickWalksAndItsDiagonalsDoNot) {
  Game& g = start();
  fx.host.headlessPad().direction = 8;  // right
  Timer1_Timer(g);
  EXPECT_EQ(g.PosX, 9);
  fx.host.headlessPad().direction = 9;  // down-right
  Timer1_Timer(g);
  EXPECT_EQ(g.PosX, 9);
  EXPECT_EQ(g.PosY, 7);
}

TEST_F(FieldMode, ABlockedWalkTurnsHerWithoutDrawing) {
  // Any blocked value other than 0 blocks, not only 1; mapdata.dat holds only 0 and 1, so the
  // others are set on the game.
  for (int blocked : {kBlocked, 121, 122}) {
    fx.world.maps[5].tiles[7][8] = blocked;  // the cell right of (8, 7)
    Game& g = start();
    g.TileBlock[121] = 2;
    g.TileBlock[122] = -1;
    const int presents = fx.host.presents;
    tickHolding(g, {Key::Right});
    EXPECT_EQ(fx.host.presents, presents) << blocked;
    EXPECT_EQ(g.PosX, 8) << blocked;
    EXPECT_EQ(g.LastMuki, 2);
    EXPECT_EQ(g.EncountCnt, 20);
    fx.game.reset();
  }
}

TEST_F(FieldMode, WalkingOffAnEdgeLandsOnTheNeighboursFarEdgeCell) {
  struct Case {
    Key key;
    int x, y;          // where she starts on map 5
    int x2, y2;        // where she lands on the neighbour
    int frames;
  } cases[] = {{Key::Left, 1, 5, 15, 5, 15}, {Key::Right, 15, 5, 1, 5, 15},
               {Key::Up, 6, 1, 6, 14, 14}, {Key::Down, 6, 14, 6, 1, 14}};
  for (const Case& c : cases) {
    fx.world.maps[5].west = 41;
    fx.world.maps[5].east = 42;
    fx.world.maps[5].north = 43;
    fx.world.maps[5].south = 44;
    Game& g = start();
    g.PosX = int16_t(c.x);
    g.PosY = int16_t(c.y);
    g.LastMuki = 3;
    const int presents = fx.host.presents;
    tickHolding(g, {c.key});
    const int want = c.key == Key::Left ? 41 : c.key == Key::Right ? 42 : c.key == Key::Up ? 43 : 44;
    EXPECT_EQ(g.MapNo, want);
    EXPECT_EQ(g.PosX, c.x2);
    EXPECT_EQ(g.PosY, c.y2);
    EXPECT_EQ(g.LastMuki, 3);  // a scroll keeps her facing
    EXPECT_EQ(g.EncountCnt, 20);
    EXPECT_EQ(fx.host.presents - presents, c.frames);
    EXPECT_TRUE(g.form.Timer1.Enabled());
    fx.game.reset();
  }
}

TEST_F(FieldMode, TheScrollShowsTheNeighbourComingIn) {
  fx.world.maps[5].east = 42;
  for (int y = 1; y <= 14; ++y) fx.world.maps[42].tiles[y][0] = 77;  // the neighbour's first column
  Game& g = start();
  g.PosX = 15;
  tickHolding(g, {Key::Right});
  // After the scroll the buffer holds map 42 as it stands.
  for (int y = 1; y <= 14; ++y)
    for (int x = 1; x <= 15; ++x) ASSERT_EQ(g.ScrollBuf[x][y], g.MapTile[42][x][y]);
}

TEST_F(FieldMode, WalkingSpeedsSetTheFramesAndTheWaits) {
  struct Case {
    int type, frames;
    double waits;
  } cases[] = {{0, 4, 0}, {1, 2, 0}, {2, 8, 0.08}, {3, 8, 0.24}};
  for (const Case& c : cases) {
    Game& g = start();
    g.WaitType = int16_t(c.type);
    const int presents = fx.host.presents;
    const int16_t ashi = g.Ashi;
    const double t0 = fx.host.now();
    std::vector<double> shownAt;
    fx.host.onPresent = [&](const plat::Surface&) { shownAt.push_back(fx.host.now() - t0); };
    tickHolding(g, {Key::Down});
    fx.host.onPresent = nullptr;
    const double took = fx.host.now() - t0;
    EXPECT_EQ(fx.host.presents - presents, c.frames) << c.type;
    EXPECT_GE(took, c.frames / 60.0 + c.waits) << c.type;
    EXPECT_LT(took, c.frames / 60.0 + c.waits + 0.001) << c.type;
    // Each frame is presented, then waited on: frame i shows after i presents and i - 1 waits.
    ASSERT_EQ(int(shownAt.size()), c.frames) << c.type;
    for (int i = 1; i <= c.frames; ++i)
      EXPECT_NEAR(shownAt[size_t(i - 1)], i / 60.0 + (i - 1) * c.waits / c.frames, 0.0005) << c.type << ", frame " << i;
    EXPECT_EQ(g.Ashi, ashi) << c.type;
    EXPECT_EQ(g.PosY, 8);
    fx.game.reset();
  }
}

TEST_F(FieldMode, SpaceExaminesTheGroundWhenNobodyAnswers) {
  // Items 1 to 40 are searched, each with its own flag and bomb kind; 41 and later never.
  fx.world.items[1] = {5, 8, 7, 4};
  fx.world.items[3] = {5, 8, 7, 2};
  fx.world.items[9] = {5, 8, 7, 6};
  fx.world.items[12] = {5, 8, 7, 3};  // taken: its flag is not 0 (below)
  fx.world.items[13] = {5, 8, 7, 5};
  fx.world.items[40] = {5, 8, 7, 9};
  fx.world.items[41] = {5, 8, 7, 7};
  fx.world.items[44] = {5, 8, 7, 7};
  fx.world.items[5] = {5, 7, 8, 1};   // column and row the other way round
  Game& g = start();
  g.IventFlag[12] = 2;
  g.IventFlag[13] = -1;
  fx.confirmLines();
  fx.tapNow(Key::Space);
  Timer1_Timer(g);
  EXPECT_EQ(fx.lines, (std::vector<std::string>{"zuは足元を調べた", "なんとウインドボムを見つけた！",
                                                 "なんとライトボムを見つけた！", "なんとエネッセボムを見つけた！",
                                                 "なんとdaviボムを見つけた！"}));
  EXPECT_EQ((std::vector<int>(g.BombNum + 1, g.BombNum + 10)), (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 0, 1}));
  for (int i : {1, 3, 9, 40}) EXPECT_EQ(g.IventFlag[i], 1) << i;
  EXPECT_EQ((std::vector<int>{g.IventFlag[5], g.IventFlag[12], g.IventFlag[13], g.IventFlag[41]}),
            (std::vector<int>{0, 2, -1, 0}));
  EXPECT_FALSE(g.form.Ap(1).visible());
  fx.lines.clear();
  fx.tapNow(Key::Space);
  Timer1_Timer(g);
  EXPECT_EQ(fx.lines, (std::vector<std::string>{"zuは足元を調べた", "・・・が、何も見つからなかった。"}));
  EXPECT_EQ(g.BombNum[2], 1);
}

TEST_F(FieldMode, SpaceAndAnArrowTogetherExamineAndThenStep) {
  Game& g = start();
  fx.confirmLines();
  fx.tapNow(Key::Space);
  tickHolding(g, {Key::Left});
  EXPECT_EQ(fx.lines.size(), 2u);
  EXPECT_EQ(g.PosX, 7);
}

TEST_F(FieldMode, EscHeldWhenAMessageClosesOpensTheMenuInThatTick) {
  Game& g = start();
  fx.confirmLines();
  fx.tapNow(Key::Space);
  fx.host.keys().press(Key::Esc);
  fx.host.keyUp(Key::Esc, fx.host.now() + 5);  // let go once the menu waits for it
  Timer1_Timer(g);
  EXPECT_TRUE(g.form.Ap(4).visible());
  EXPECT_EQ(g.MenuCursor, 31);
  EXPECT_TRUE(g.form.Image1(31).visible());
  EXPECT_FALSE(g.form.Image1(30).visible());
  EXPECT_FALSE(g.form.Text2(33).visible());
  EXPECT_EQ(g.form.Text2(29).text(), "タイプ１");
  EXPECT_TRUE(g.form.Timer5.Enabled());
  EXPECT_FALSE(g.form.Timer1.Enabled());
  EXPECT_GE(fx.host.now(), 5.0 + 1000);  // the menu waited for Esc to be let go
}

TEST_F(FieldMode, ButtonOneOpensTheMenuAndEnterToo) {
  for (int how = 0; how < 2; ++how) {
    Game& g = start();
    if (how == 0) {
      fx.host.headlessPad().buttons = 1;
      fx.host.padButtons(0, fx.host.now() + 0.1);
    } else {
      // Held: the first read of Enter takes its mark, the second must find it down.
      fx.host.keys().press(Key::Enter);
      fx.host.keyUp(Key::Enter, fx.host.now() + 0.1);
    }
    Timer1_Timer(g);
    EXPECT_TRUE(g.form.Timer5.Enabled()) << how;
    fx.game.reset();
  }
}

TEST(FieldModeCounter, AnEmptyCounterIsDrawnAsFloorOf30TimesTheTicksFirstDrawPlus10) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    GameFixture fx(seed);
    Game& g = fx.startFrom(0);
    g.EncountCnt = 0;
    Random next = g.rng;  // the counter takes the tick's first draw; the battle draws after it
    const int expected = int(std::floor(double(next()) * 30)) + 10;
    Timer1_Timer(g);
    EXPECT_EQ(g.EncountCnt, expected) << "seed " << seed;
  }
}

TEST_F(FieldMode, AnEmptyCounterIsDrawnAnewOnTheNextTick) {
  Game& g = start();
  g.EncountCnt = 1;
  tickHolding(g, {Key::Down});
  // The step took it to 0: a battle was due and the counter is drawn as floor(30 r) + 10.
  EXPECT_GE(g.EncountCnt, 10);
  EXPECT_LE(g.EncountCnt, 39);
  g.EncountCnt = -1;
  Timer1_Timer(g);  // no step, still tested
  EXPECT_GE(g.EncountCnt, 10);
}

}  // namespace
}  // namespace veldara
