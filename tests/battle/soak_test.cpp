// A long run of seeded random battles through the program's own loop: random enemies, random
// commands from the menu (bombs included), random dodging, random boss battles. After every
// battle the heroine's and the enemy's values must lie in their ranges, the field mode alone
// must be armed, and the field must be on the screen again (after a defeat, the wipe's last
// picture, as the game leaves it).
#include <array>
#include <random>

#include "battle/battle_start.h"
#include "battle_fixture.h"
#include "field/field_drawing.h"
#include "program/run.h"
#include "shell/input.h"

namespace veldara {
namespace {

using test::BattleFixture;

constexpr int kShards = 10;
constexpr int kBattlesPerShard = 100;  // 1,000 in all, in ten cases that run side by side

class Soak : public BattleFixture, public ::testing::WithParamInterface<int> {
 protected:
  Soak() : BattleFixture(uint32_t(1000 + GetParam())), player(uint32_t(77 + GetParam())) {}

  void SetUp() override {
    BattleFixture::SetUp();
    // Eighteen kinds from feeble to fierce; map 5 meets three of them, a boss battle any.
    for (int k = 0; k < 18; ++k) {
      test::TestEnemy& e = fx.world.enemies[size_t(k)];
      e.hp = 8 + 4 * k;
      e.pow = 2 + k;
      e.specialPow = 3 + 2 * k;
      e.speed = 6 + k / 2;
      e.bonus = 1 + k % 4;
      e.coin = 3 + k;
    }
    fx.world.maps[5].enemies = {0, 3, 6};
  }

  int draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(player); }

  // The player: in the menu picks a random shown line (Down presses, then Space); in the
  // enemy's wind-up presses Left or Right now and then.
  void play(Game& g) {
    fx.host.onPresent = [&](const plat::Surface&) {
      for (Key k : {Key::Left, Key::Right}) fx.host.keys().release(k);
      const int r = draw(4);
      if (r == 0) fx.host.keys().press(Key::Left);
      if (r == 1) fx.host.keys().press(Key::Right);
    };
    while (ArmedMode(g) != 1) {
      if (ArmedMode(g) == 3) {
        std::vector<int> shown;
        for (int k = 0; k <= 10; ++k)
          if (g.form.Text2(k).visible()) shown.push_back(k);
        // Run away seldom, so that most battles end in a victory or a defeat.
        int line = shown[size_t(draw(int(shown.size())))];
        if (line == 10 && draw(4) != 0) line = 0;
        for (size_t i = 0; shown[i] != line; ++i) {
          fx.tapNow(Key::Down);
          nextTick(g);
        }
        fx.tapNow(Key::Space);
        nextTick(g);
        continue;
      }
      ASSERT_LT(fx.host.now(), limit) << "the battle did not end";
      RunLoopPass(g);
    }
    fx.host.onPresent = nullptr;
    for (Key k : {Key::Left, Key::Right}) fx.host.keys().release(k);
  }

  std::mt19937 player;
  double limit = 0;
};

TEST_P(Soak, RandomBattlesEndWithEveryValueInItsRangeAndTheFieldBack) {
  Game& g = newGame();
  int won = 0, lost = 0, fled = 0;
  for (int battle = 0; battle < kBattlesPerShard; ++battle) {
    // Walk back to map 5, heal now and then, and carry a few bombs of every kind.
    g.MapNo = 5;
    g.PosX = 8;
    g.PosY = 7;
    // Sometimes rested, sometimes wounded; now and then a new heroine, and one worn down by
    // defeats trains again (without speed she would never act).
    if (draw(2) == 0) g.TosHP = g.TosMaxHP;
    if (draw(4) == 0) g.TosHP = int16_t(1 + draw(g.TosMaxHP));
    if (battle % 25 == 0 || g.TosPow < 10 || g.TosSpeed < 10) {
      g.TosMaxHP = g.TosHP = 28;
      g.TosPow = 21;
      g.TosSpeed = 17;
    }
    for (int k = 1; k <= 9; ++k) g.BombNum[k] = int16_t(draw(3));
    const int16_t coins = g.TosCoin, battlesWon = g.SentouKaisu;
    const bool boss = draw(8) == 0;
    if (boss) {
      g.form.Timer1.setEnabled(false);
      g.Muki = 0;
      g.TekiNo = int16_t(draw(18));
      BossSenStart(g);
    } else {
      stepIntoBattle(g);
    }
    ASSERT_EQ(ArmedMode(g), 2);
    ASSERT_EQ(g.TekiHP, g.TekiMaxHP[g.TekiNo]);
    ASSERT_EQ((std::array<int, 3>{g.TimeGauge[1], g.TimeGauge[2], g.GaugeSide}), (std::array<int, 3>{0, 0, 1}));
    const int16_t kind = g.TekiNo;
    limit = fx.host.now() + 3600;
    play(g);

    SCOPED_TRACE("battle " + std::to_string(battle) + " against kind " + std::to_string(kind));
    ASSERT_EQ(ArmedMode(g), 1);
    for (int n = 2; n <= 5; ++n) ASSERT_FALSE(g.form.timer(n).Enabled());
    ASSERT_EQ(g.BossSen, 0);
    ASSERT_FALSE(g.form.Ap(1).visible());
    ASSERT_FALSE(g.form.Ap(2).visible());
    ASSERT_GE(g.TosHP, 1);
    ASSERT_LE(g.TosHP, g.TosMaxHP);
    ASSERT_GE(g.TosPow, 0);
    ASSERT_LE(g.TosPow, 600);
    ASSERT_GE(g.TosSpeed, 0);
    ASSERT_LE(g.TosSpeed, 600);
    ASSERT_GE(g.TosCoin, 0);
    ASSERT_GE(g.TekiHP, 0);
    ASSERT_LE(g.TekiHP, g.TekiMaxHP[kind]);
    const plat::Surface shown = fx.host.lastShown();
    if (g.SentouKaisu == battlesWon + 1) {
      ++won;
      ASSERT_EQ(g.TekiHP, 0);
      ASSERT_EQ(g.TosCoin, coins + 3 + kind);  // the coins this test gave the kind
    } else if (g.MapNo == 0 && g.PosX == 11 && g.PosY == 9 && g.TosHP == 1) {
      ++lost;
      ASSERT_EQ(g.TosCoin, coins / 2);
      ASSERT_EQ(shown.at(100, 230), 0x232323u);  // the wipe's last step
      continue;
    } else {
      ++fled;
      ASSERT_FALSE(boss);
      ASSERT_GT(g.TekiHP, 0);
    }
    MapWriteH(g);
    DrawHeroine(g);
    ASSERT_EQ(shown.pixels, g.dd.surface(0)->pixels) << "the field is not drawn again";
  }
  RecordProperty("won", won);
  RecordProperty("presents", fx.host.presents);
  RecordProperty("lost", lost);
  RecordProperty("fled", fled);
  EXPECT_GT(won, 0);
  EXPECT_GT(lost, 0);
  EXPECT_GT(fled, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, Soak, ::testing::Range(0, kShards));

}  // namespace
}  // namespace veldara
