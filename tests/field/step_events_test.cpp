/*
 * Checks what a single step does on particular cells: map 28 turning into map 31, the overheard
 * talk on map 19, the forest that refuses her on map 12, the quiet forest scene on map 33, and the
 * town entrance on map 0. Each test starts a new game through the fixture, then places the heroine
 * by writing MapNo, PosX and PosY. It sets IventFlag values directly to choose which scene is due.
 * It then runs one field tick per step and checks the confirmed lines, the position, the map and
 * the flag.
 */
#include <gtest/gtest.h>

#include "field/field_mode.h"
#include "game_fixture.h"
#include "program/run.h"
#include "shell/input.h"

namespace veldara {
namespace {

using test::GameFixture;

class StepEvents : public ::testing::Test {
 protected:
  // Starts a new game with startFrom(0) and calls confirmLines so the lines a step shows are
  // recorded in fx.lines, then overwrites the map and cell; the casts match the game's int16_t
  // fields.
  Game& startAt(int map, int x, int y) {
    Game& g = fx.startFrom(0);
    fx.confirmLines();
    g.MapNo = int16_t(map);
    g.PosX = int16_t(x);
    g.PosY = int16_t(y);
    return g;
  }
  // The key is down only for this one Timer1_Timer call, so exactly one field tick sees it;
  // releasing it afterwards keeps the next step from finding it still held.
  void step(Game& g, Key k) {
    fx.host.keys().press(k);
    Timer1_Timer(g);
    fx.host.keys().release(k);
  }
  GameFixture fx;
};

TEST_F(StepEvents, BelowRowSixMap28BecomesMap31WithoutARedraw) {
  Game& g = startAt(28, 4, 6);
  // Presents are counted from here so the check below sees only what this step draws.
  const int presents = fx.host.presents;
  step(g, Key::Down);
  EXPECT_EQ(g.MapNo, 31);
  EXPECT_EQ(g.PosY, 7);
  EXPECT_EQ(fx.host.presents - presents, 2);  // the step's two frames, nothing more
  // Stepping back up onto row 6 leaves map 31 as it is, so the change only goes one way.
  step(g, Key::Up);                           // map 31 stays map 31
  EXPECT_EQ(g.MapNo, 31);
}

TEST_F(StepEvents, Map28TurnsInto31OnlyBelowRowSix) {
  const struct {
    int x, y;
    Key key;
    int map;
  } cases[] = {{4, 5, Key::Down, 28}, {4, 6, Key::Down, 31}, {5, 7, Key::Left, 31}, {4, 8, Key::Up, 31},
               {4, 7, Key::Up, 28}};
  for (const auto& c : cases) {
    Game& g = startAt(28, c.x, c.y);
    step(g, c.key);
    EXPECT_EQ(g.MapNo, c.map) << "from (" << c.x << ", " << c.y << ")";
    // Drops the game, so the next startAt builds a fresh one and no map change carries over.
    fx.game.reset();
  }
}

const std::vector<std::string> kOverheard{
    "下の階から話し声が聞こえてくる・・・",
    "男１「南西の基地へ行くついでに、daviのところからまた何か盗んでくるか。」",
    "男２「その必要はない。daviの発明品はほとんど集めたし、技の本は人形たちが探している。」",
    "男１「そうだな。ところで、昨日盗んだ薬は効いたのか？」",
    "男２「ああ、よく効いたよ。ちょうどいいところに実験台が来てくれたからな。」",
};
const std::vector<std::string> kQuietForest{
    "zu「なんだか静かな森ね・・・」", "dad「お化けでも出てきそうな感じだな。」", "zu「今、何か動かなかった？」",
    "dad「いや、オレは何も気がつかなかったぞ。」", "zu「おかしいわね・・・」",
};

TEST_F(StepEvents, TheOverheardTalkPlaysOnceOnTheFirstStepOnMap19) {
  Game& g = startAt(19, 5, 5);
  step(g, Key::Down);
  EXPECT_EQ(fx.lines, kOverheard);
  EXPECT_EQ(g.IventFlag[OverheardFlag], 1);
  EXPECT_FALSE(g.form.Ap(1).visible());
  // The flag now reads 1, so a second step shows nothing and the count stays at the scene's five
  // lines.
  step(g, Key::Down);
  EXPECT_EQ(fx.lines.size(), 5u);
}

// Each scene asks for one value of its flag: a value the game never sets plays nothing.
TEST_F(StepEvents, EachSceneAsksForExactlyItsValueOfItsFlag) {
  const struct {
    int map, x, y;
    Key key;
    int flag, value;
  } cases[] = {
      {19, 5, 5, Key::Down, OverheardFlag, 2},  {19, 5, 5, Key::Down, OverheardFlag, -1},
      {12, 10, 8, Key::Up, ForestFlag, 2},      {12, 10, 8, Key::Up, ForestFlag, -1},
      {33, 5, 5, Key::Down, ForestFlag, 2},     {33, 5, 5, Key::Down, ForestFlag, -1},
      {33, 5, 5, Key::Down, ForestFlag, 0},
  };
  for (const auto& c : cases) {
    Game& g = startAt(c.map, c.x, c.y);
    g.IventFlag[c.flag] = int16_t(c.value);
    // The row is kept to show that the step itself went through, with no refusal putting her back.
    const int y = g.PosY;
    step(g, c.key);
    EXPECT_TRUE(fx.lines.empty()) << "map " << c.map << ", flag " << c.flag << " = " << c.value;
    // On map 12, flag values 2 and -1 let her walk up with no line, so the refusal answers only to
    // value 0.
    EXPECT_EQ(g.PosY, y + (c.key == Key::Up ? -1 : 1)) << "map " << c.map;
    EXPECT_EQ(g.IventFlag[c.flag], c.value) << "map " << c.map;
    fx.game.reset();
  }
}

TEST_F(StepEvents, TheForestRefusesHerEveryTimeAndPutsHerBackFacingDown) {
  Game& g = startAt(12, 10, 8);
  // Each refusal adds exactly one line and leaves her on (10, 8) facing down (LastMuki 3), however
  // many times she tries.
  for (int time = 1; time <= 2; ++time) {
    step(g, Key::Up);
    EXPECT_EQ(fx.lines.size(), size_t(time));
    EXPECT_EQ(fx.lines.back(), "zu「こんな森には入りたくない。」");
    EXPECT_EQ(g.PosX, 10);
    EXPECT_EQ(g.PosY, 8);
    EXPECT_EQ(g.LastMuki, 3);
  }
  // With the flag at 1 she passes onto row 7, and no further line is added.
  g.IventFlag[ForestFlag] = 1;
  step(g, Key::Up);
  EXPECT_EQ(g.PosY, 7);
  EXPECT_EQ(fx.lines.size(), 2u);
}

TEST_F(StepEvents, TheQuietForestScenePlaysOnceAfterTheBookIsToldOf) {
  Game& g = startAt(33, 5, 5);
  step(g, Key::Down);
  EXPECT_TRUE(fx.lines.empty());  // flag 62 is 0: nothing yet
  g.IventFlag[ForestFlag] = 1;
  step(g, Key::Down);
  EXPECT_EQ(fx.lines, kQuietForest);
  // The scene moves the flag from 1 to 2, which is why the third step below plays nothing.
  EXPECT_EQ(g.IventFlag[ForestFlag], 2);
  step(g, Key::Down);
  EXPECT_EQ(fx.lines.size(), 5u);
}

TEST_F(StepEvents, ArrivingByAScrollPlaysNoSceneUntilTheFirstStep) {
  // Sends an upward step from row 1 of map 18 onto map 19, so she arrives there by a scroll and
  // not by a step on the map.
  fx.world.maps[18].north = 19;
  Game& g = startAt(18, 5, 1);
  step(g, Key::Up);
  EXPECT_EQ(g.MapNo, 19);
  EXPECT_TRUE(fx.lines.empty());
  step(g, Key::Up);
  EXPECT_EQ(fx.lines.size(), 5u);
}

TEST_F(StepEvents, TheTownOpensAfterTheStepsFramesAndHoldsTheBattleUntilItIsLeft) {
  Game& g = startAt(0, 11, 10);
  // A count of 1 makes a battle due on this very step.
  g.EncountCnt = 1;
  int shownBeforeTown = -1;
  fx.host.onPresent = [&](const plat::Surface&) {
    // Records the present count when the town panel Ap(3) first shows; minus one gives the number
    // of presents before it.
    if (shownBeforeTown < 0 && g.form.Ap(3).visible()) shownBeforeTown = fx.host.presents - 1;
  };
  const int presents = fx.host.presents;
  step(g, Key::Up);
  EXPECT_EQ(shownBeforeTown - presents, 2);  // both walking frames came first
  EXPECT_TRUE(g.form.Timer4.Enabled());
  EXPECT_FALSE(g.form.Timer1.Enabled());
  EXPECT_EQ(g.EncountCnt, 0);  // due, but no battle in the town
  EXPECT_EQ((std::array<int, 3>{g.MapNo, g.PosX, g.PosY}), (std::array<int, 3>{0, 11, 9}));
  // Leaving: the cursor to "街を出る" and confirm.
  g.form.Image1(g.MenuCursor).hide();
  g.MenuCursor = 19;
  fx.tapNow(Key::Space);
  Tick(g, 4);
  EXPECT_TRUE(g.form.Timer1.Enabled());
  EXPECT_EQ(g.EncountCnt, 0);
  // Leaving the town leaves EncountCnt at 0 until the first field tick, which refills it to at
  // least 10, so no battle starts on the way out.
  Timer1_Timer(g);  // the first field tick after the town
  EXPECT_GE(g.EncountCnt, 10);
}

}  // namespace
}  // namespace veldara
