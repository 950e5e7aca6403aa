#include "battle/battle_loop.h"

#include <array>
#include <filesystem>

#include <cmath>

#include "battle/battle_scene.h"
#include "battle/battle_start.h"
#include "battle_fixture.h"
#include "field/field_drawing.h"
#include "field/story_cells.h"
#include "program/run.h"
#include "seen_log.h"
#include "shell/input.h"
#include "shell/vb_dsound.h"

namespace veldara {
namespace {

using test::BattleFixture;
using test::BoundingBox;
using test::kEnemyColour;
using test::Rect;

class BattleLoop : public BattleFixture {
 protected:
  // The next tick grows the enemy's gauge; with the enemy at 0 HP it is the victory's tick.
  void enemysTickWins(Game& g) {
    g.TekiHP = 0;
    g.GaugeSide = -1;
  }
  // Visible menu lines 0..10.
  static std::vector<int> ShownLines(Game& g) {
    std::vector<int> shown;
    for (int k = 0; k <= 10; ++k)
      if (g.form.Text2(k).visible()) shown.push_back(k);
    return shown;
  }
};

TEST_F(BattleLoop, TheFirstTickFillsTheHeroinesGaugeAndThenTheTwoTakeTurns) {
  fx.world.enemies[6].speed = 20;
  Game& g = battleAgainst(6);
  const uint64_t draws = g.rng.draws();
  Tick(g, 2);
  EXPECT_GE(g.TimeGauge[1], 8);  // TosSpeed 17: 8 to 12
  EXPECT_LE(g.TimeGauge[1], 12);
  EXPECT_EQ(g.TimeGauge[2], 0);
  EXPECT_EQ(g.GaugeSide, -1);
  const int16_t heroines = g.TimeGauge[1];
  Tick(g, 2);
  EXPECT_EQ(g.TimeGauge[1], heroines);
  EXPECT_GE(g.TimeGauge[2], 20);  // speed 20: 20 to 29
  EXPECT_LE(g.TimeGauge[2], 29);
  EXPECT_EQ(g.GaugeSide, 1);
  EXPECT_EQ(g.rng.draws(), draws + 2);  // one draw a tick
}

TEST_F(BattleLoop, AGaugeAtTheThresholdWaitsAndOneMoreActsKeepingTheExcess) {
  // Speeds 2 and 1 make every gain exactly 1; the threshold is (1 + 2) x 4 = 12.
  fx.world.enemies[6].speed = 1;
  fx.world.enemies[6].hp = 500;
  Game& g = newGame();
  g.TosSpeed = 2;
  fx.world.maps[5].enemies = {6, 6, 6};
  g.MapEnemy[5][0] = g.MapEnemy[5][1] = g.MapEnemy[5][2] = 6;
  stepIntoBattle(g);
  ASSERT_EQ(g.GaugeMax, 12);
  g.TimeGauge[1] = 11;
  g.TimeGauge[2] = 11;
  Tick(g, 2);  // hers: 12
  Tick(g, 2);  // its: 12
  EXPECT_EQ(ArmedMode(g), 2);
  EXPECT_EQ(g.form.Text1().text(), "テキ6が現れた！");  // no attack yet
  const int presents = fx.host.presents;
  Tick(g, 2);  // hers: 13, the menu opens with 1 left in her gauge
  EXPECT_EQ(ArmedMode(g), 3);
  EXPECT_EQ(g.TimeGauge[1], 1);
  EXPECT_EQ(fx.host.presents, presents);  // the menu is a window: nothing is presented
  g.form.Timer3.setEnabled(false);
  g.form.Timer2.setEnabled(true);
  Tick(g, 2);  // its: 13, the enemy strikes with 1 left in its gauge
  EXPECT_EQ(g.TimeGauge[2], 1);
  EXPECT_EQ(g.form.Text1().text(), "テキ6の攻撃！");
  EXPECT_EQ(ArmedMode(g), 2);
}

TEST_F(BattleLoop, AfterTheKillingBlowTheEnemysGaugeGrowsButItDoesNotStrike) {
  Game& g = battleAgainst(6);
  enemysTickWins(g);
  g.TimeGauge[2] = g.GaugeMax;
  const int16_t before = g.TimeGauge[2];
  Tick(g, 2);
  EXPECT_GT(g.TimeGauge[2], before);  // grown past the threshold and kept
  EXPECT_EQ(g.SentouKaisu, 1);         // the victory came in the same tick
  EXPECT_EQ(ArmedMode(g), 1);
}

TEST_F(BattleLoop, TheCommandMenuShowsAttackTheBombsSheHoldsAndTheEscapeOutsideBossBattles) {
  const struct {
    std::vector<std::pair<int, int16_t>> bombs;  // kind and count; every other kind 0
    bool boss;
    std::vector<int> shown;
  } cases[] = {
      {{}, false, {0, 10}},
      {{}, true, {0}},
      {{{2, 1}, {9, 1}}, false, {0, 2, 9, 10}},
      {{{1, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}, true, {0, 1, 3, 4, 5, 6, 7, 8}},
      // Only a count of 0 hides its line; a saved game may hold any other number.
      {{{3, 2}, {7, -1}}, false, {0, 3, 7, 10}},
  };
  const std::vector<std::string> names = {"攻撃",         "ミニマムボム", "ライトボム",   "トリプルボム",
                                          "ウインドボム", "ロケットボム", "エネッセボム", "ニプトボム",
                                          "ドライバボム", "daviボム",     "逃げる"};
  for (const auto& c : cases) {
    Game& g = newGame();
    for (int16_t& count : g.BombNum) count = 0;
    for (auto [k, count] : c.bombs) g.BombNum[k] = count;
    if (c.boss) {
      g.form.Timer1.setEnabled(false);
      g.TekiNo = 9;
      BossSenStart(g);
    } else {
      stepIntoBattle(g);
    }
    runToMenu(g);
    EXPECT_EQ(ShownLines(g), c.shown);
    std::vector<std::string> texts;
    for (int k = 0; k <= 10; ++k) texts.push_back(g.form.Text2(k).text());
    EXPECT_EQ(texts, names);
    EXPECT_TRUE(g.form.Ap(2).visible());
    EXPECT_EQ(g.MenuCursor, 0);
    for (int k = 0; k <= 10; ++k) EXPECT_EQ(g.form.Image1(k).visible(), k == 0) << k;
    EXPECT_FALSE(g.form.Timer2.Enabled());
    fx.game.reset();
  }
}

TEST_F(BattleLoop, VictoryPaysTheCoinsMakesTheEnemyVanishAndGrowsAValueUpToTheCap) {
  fx.world.enemies[6].coin = 7;
  fx.world.enemies[6].bonus = 10;
  Game& g = battleAgainst(6);
  paintEnemies(g);
  g.TosPow = 595;
  g.TosCoin = 20;
  enemysTickWins(g);
  nextDraws(g, 2, [](auto& d) { return d[1] < 1.0f / 3; });  // the gauge, then the growth: attack
  std::vector<std::string> lines;
  double firstPresent = 0;
  std::vector<int64_t> at;
  fx.host.onPresent = [&](const plat::Surface& s) {
    if (frames.empty()) firstPresent = fx.host.now();
    at.push_back(test::Micros(fx.host.now()));
    frames.push_back(s);
    lines.push_back(g.form.Text1().text());
  };
  test::SeenLog seen(fx.host, g);
  nextTick(g);
  // After the first present: 15 presents, 15 waits of 0.01 s, then 0.2 s and 0.8 s.
  const double took = fx.host.now() - firstPresent;
  // The growth comes 0.2 s after the coins, the field 0.8 s after the growth (and its present).
  const size_t coins = seen.find({"コインを７枚手に入れた", ""});
  const size_t growth = seen.find({"コインを７枚手に入れた", "攻撃力が１０ポイント上がった！"});
  EXPECT_NEAR(seen.events[growth].us - seen.events[coins].us, test::Micros(0.2), 1);
  EXPECT_NEAR(test::Micros(fx.host.now()) - seen.events[growth].us, test::Micros(0.8) + 16'667, 1);
  EXPECT_GE(took, 15 * 0.016667 + 15 * 0.01 + 1.0);
  EXPECT_LT(took, 15 * 0.016667 + 15 * 0.01 + 1.0 + 0.001);
  EXPECT_EQ(g.TosCoin, 27);
  EXPECT_EQ(g.TosPow, 600);
  EXPECT_EQ(g.SentouKaisu, 1);
  EXPECT_EQ(g.form.Stata(2).text(), "600");
  EXPECT_EQ(g.form.Text1().text(), "コインを７枚手に入れた");
  EXPECT_EQ(g.form.Text3().text(), "攻撃力が１０ポイント上がった！");  // the whole bonus
  // EnemyVanish: 15 frames, the enemy stretched down and gone from the seventh on.
  ASSERT_EQ(frames.size(), 15u + 1u);
  for (size_t k = 1; k < 15; ++k) EXPECT_NEAR(at[k] - at[k - 1], 10'000 + 16'667, 1) << "present " << k + 1;
  EXPECT_EQ(lines[0], "テキ6を倒した！");
  const Rect vanish[] = {{150, 70, 180, 180}, {150, 72, 180, 216}, {150, 74, 180, 251},
                         {150, 76, 180, 288}, {150, 78, 180, 323}, {150, 80, 180, 359}};
  for (size_t k = 0; k < 15; ++k) {
    const auto box = BoundingBox(frames[k], kEnemyColour);
    if (k < 6) EXPECT_EQ(box, vanish[k]) << "frame " << k + 1;
    else EXPECT_FALSE(box) << "frame " << k + 1;
  }
  // Back to the field: the map and the heroine as they stand, the window closed.
  EXPECT_EQ(ArmedMode(g), 1);
  EXPECT_FALSE(g.form.Ap(1).visible());
  const plat::Surface shown = frames.back();
  RedrawField(g);
  EXPECT_EQ(shown.pixels, g.dd.surface(0)->pixels);
}

TEST_F(BattleLoop, VictoryGrowsEachValueForItsThirdOfTheDraws) {
  using Values = std::array<int, 4>;  // HP, attack, maximum HP, speed
  const struct {
    float low, high;
    const char* line;
    Values after;  // from 20, 21, 28 and 17
  } cases[] = {{0, 1.0f / 3, "攻撃力が", {20, 23, 28, 17}},
               {0.34f, 0.66f, "最大ＨＰが", {20, 21, 30, 17}},
               {0.67f, 1, "素早さが", {20, 21, 28, 19}}};
  for (const auto& c : cases) {
    Game& g = battleAgainst(6);
    g.TosHP = 20;
    g.TosPow = 21;
    g.TosMaxHP = 28;
    g.TosSpeed = 17;
    enemysTickWins(g);
    nextDraws(g, 2, [&](auto& d) { return d[1] >= c.low && d[1] < c.high; });
    nextTick(g);
    EXPECT_EQ(g.form.Text3().text(), std::string(c.line) + "２ポイント上がった！");
    EXPECT_EQ((Values{g.TosHP, g.TosPow, g.TosMaxHP, g.TosSpeed}), c.after) << c.line;
    fx.game.reset();
  }
}

TEST_F(BattleLoop, HpBelowZeroEndsTheBattleOnItsFirstTick) {
  // Below 1 is beaten, as 0 is. The readers refuse such hit points in the saved game and the
  // enemy files, so they are set on the game here.
  const struct {
    int heroineHp, enemyHp;
    bool won;
  } cases[] = {{-5, 10, false}, {28, -5, true}};
  for (const auto& c : cases) {
    fx.world.maps[5].enemies = {6, 6, 6};
    Game& g = newGame();
    g.TosHP = int16_t(c.heroineHp);
    g.TekiMaxHP[6] = int16_t(c.enemyHp);
    stepIntoBattle(g);
    nextTick(g);  // her gauge grows and cannot act yet
    EXPECT_EQ(g.SentouKaisu, c.won ? 1 : 0) << c.heroineHp;
    EXPECT_EQ(g.TosHP, c.won ? 28 : 1) << c.heroineHp;
    EXPECT_EQ(ArmedMode(g), 1) << c.heroineHp;
    fx.game.reset();
  }
}

TEST_F(BattleLoop, AWonBossBattleClearsTheBossFlagAndRedrawsTheFieldWithTheStoryChanges) {
  Game& g = newGame();
  g.form.Timer1.setEnabled(false);
  g.TekiNo = 7;
  BossSenStart(g);
  g.IventFlag[RaidJoined] = 1;  // as the story sets it before the way back
  enemysTickWins(g);
  nextTick(g);
  EXPECT_EQ(g.BossSen, 0);
  EXPECT_EQ(ArmedMode(g), 1);
  EXPECT_EQ(g.MapTile[2][12][7], kBarrier);
  EXPECT_FALSE(g.form.Ap(1).visible());
}

class Defeat : public BattleLoop {
 protected:
  // A battle in which the next enemy's tick strikes a blow of 100 that no dodge can turn back.
  Game& aboutToLose(bool boss) {
    fx.world.enemies[6].pow = 100;
    Game& g = newGame();
    g.TosCoin = 25;
    g.TosHP = 20;
    if (boss) {
      g.form.Timer1.setEnabled(false);
      g.TekiNo = 6;
      BossSenStart(g);
    } else {
      fx.world.maps[5].enemies = {6, 6, 6};
      g.MapEnemy[5][0] = g.MapEnemy[5][1] = g.MapEnemy[5][2] = 6;
      stepIntoBattle(g);
    }
    g.GaugeSide = -1;
    g.TimeGauge[2] = g.GaugeMax;
    // The gauge, the goal 0 that the cursor cannot reach, a normal attack.
    nextDraws(g, 3, [](auto& d) { return d[1] < 0.05f && d[2] <= 0.8f; });
    return g;
  }
};

TEST_F(Defeat, ItGreysTheScreenTakesThePenaltiesAndSavesAtTheTownEntrance) {
  Game& g = aboutToLose(false);
  std::vector<uint32_t> middle;
  std::vector<std::string> lines;
  std::vector<int64_t> at;
  fx.host.onPresent = [&](const plat::Surface& s) {
    at.push_back(test::Micros(fx.host.now()));
    middle.push_back(s.at(100, 230));
    lines.push_back(g.form.Text1().text());
    frames.push_back(s);
  };
  const int16_t maxHp = g.TosMaxHP;
  nextTick(g);
  EXPECT_EQ((std::array<int, 5>{g.TosHP, g.TosMaxHP, g.TosPow, g.TosSpeed, g.TosCoin}),
            (std::array<int, 5>{1, maxHp, 18, 15, 12}));
  EXPECT_EQ((std::array<int, 3>{g.MapNo, g.PosX, g.PosY}), (std::array<int, 3>{0, 11, 9}));
  EXPECT_EQ(g.BossSen, 0);
  EXPECT_EQ(ArmedMode(g), 1);
  EXPECT_FALSE(g.form.Ap(1).visible());
  EXPECT_EQ(g.form.Stata(0).text(), "1");
  const std::string saved = fx.world.readFile("save.dat");
  EXPECT_EQ(saved.substr(0, saved.find('\r')), "1,28,18,15,12,0,11,9,0");
  // The enemy's turn (19 presents), then the wipe's 23 from light grey to dark.
  ASSERT_EQ(middle.size(), 19u + 23u);
  EXPECT_EQ(lines[19], "zuは力尽きた・・・");
  EXPECT_EQ(middle[19], 0xF5F5F5u);  // step 1: 255 - 10
  EXPECT_EQ(middle[40], 0x232323u);  // step 22: 255 - 220
  EXPECT_EQ(frames[41].pixels, frames[40].pixels);  // step 23 reaches past the buffer
  // Each step of the wipe waits 0.02 s after its present (16,667 us on the test host); after
  // the last, 3 s more before she is at the town entrance.
  for (size_t k = 20; k < 42; ++k) EXPECT_NEAR(at[k] - at[k - 1], 20'000 + 16'667, 1) << "present " << k + 1;
  EXPECT_NEAR(test::Micros(fx.host.now()) - at.back(), test::Micros(0.02 + 3.0), 2);
  EXPECT_EQ(g.dd.surface(0)->pixels, frames[41].pixels);  // the field is not redrawn
  const auto& played = fx.host.headlessSound().played;
  EXPECT_EQ(played.back(), SoundBuffer(g, Sound::Fall));
}

TEST_F(Defeat, ABossDefeatClearsTheBossFlag) {
  Game& g = aboutToLose(true);
  ASSERT_EQ(g.BossSen, 1);
  nextTick(g);
  EXPECT_EQ(g.BossSen, 0);
  EXPECT_EQ(g.TosHP, 1);
  EXPECT_EQ(ArmedMode(g), 1);
}

TEST_F(Defeat, AFailedSaveIsToldAndTheGameGoesOnAtTheTownEntrance) {
  Game& g = aboutToLose(false);
  const std::string before = fx.world.readFile("save.dat");
  std::filesystem::create_directory(fx.world.folder() / "save.dat.new");  // the new file cannot be made
  nextTick(g);
  ASSERT_EQ(fx.host.boxes.size(), 1u);
  EXPECT_NE(fx.host.boxes[0].text.find("save.dat"), std::string::npos);
  EXPECT_EQ(fx.world.readFile("save.dat"), before);
  EXPECT_EQ(ArmedMode(g), 1);
  // She walks on from the town entrance.
  g.EncountCnt = 20;
  fx.host.keys().press(Key::Up);
  nextTick(g);
  fx.host.keys().release(Key::Up);
  EXPECT_EQ((std::array<int, 3>{g.MapNo, g.PosX, g.PosY}), (std::array<int, 3>{0, 11, 8}));
}

}  // namespace
}  // namespace veldara
