// Battles between speeds at the ends of the 16-bit range: each is fought to its end through the
// battle's own ticks, whoever wins. A gauge that can never pass the threshold, or that passes it
// on every tick, must not keep the battle from ending. The speeds that the saved game (0 and
// above) and an enemy file (1 and above) may hold come through them; the ones below, which the
// readers refuse, are set on the game as it starts, for the battle's own guards.
#include <array>

#include "battle/battle_rules.h"
#include "battle_fixture.h"
#include "program/run.h"

namespace veldara {
namespace {

using test::BattleFixture;

enum class Outcome { Victory, Defeat };

struct SpeedCase {
  int heroine, enemy;
  int gaugeMax;  // (enemy + heroine) x 4, stopped inside 16 bits at -32768 and 32766
  Outcome outcome;
  const char* why;
};

const SpeedCase kSpeedCases[] = {
    {600, 40, 2560, Outcome::Victory, "the fastest she grows to, against the fastest enemy: as ever"},
    {8191, 0, 32764, Outcome::Victory, "the largest threshold of four times the sum"},
    {8191, 1, 32766, Outcome::Victory, "the sum 8192: four times it leaves 16 bits"},
    {32767, 32767, 32766, Outcome::Victory, "both full: she acts on her second or third tick"},
    {32767, 0, 32766, Outcome::Victory, "the enemy never acts"},
    {0, 32767, 32766, Outcome::Defeat, "she never acts; its gauge fills on each of its ticks"},
    {0, 1, 4, Outcome::Defeat, "she never acts; the slowest enemy a file may hold still does"},
    {1, 1, 8, Outcome::Defeat, "half her speed of 1 floors to 0: she never acts either"},
    {600, -599, 4, Outcome::Victory, "each of her gains is far above the threshold: she acts on every tick"},
    {32767, -32768, -4, Outcome::Victory, "a threshold below 0: she acts on every tick; its gauge sinks"},
    {-32768, 32767, -4, Outcome::Defeat, "her gauge sinks; it acts on every tick"},
    {-32768, -32768, -32768, Outcome::Victory, "its gauge sinks to the threshold and stays; hers passes on every tick"},
};

class ExtremeSpeeds : public BattleFixture {
 protected:
  // A continued game whose speed is `heroine`, stepping into a battle against an enemy
  // of speed `enemy` that her first blow fells and whose three blows fell her.
  Game& battle(int heroine, int enemy) {
    const bool fromFiles = heroine >= 0 && enemy >= 1;
    fx.world.enemies[6].speed = fromFiles ? enemy : 1;
    fx.world.enemies[6].hp = 5;
    fx.world.enemies[6].pow = 10;
    fx.world.maps[5].enemies = {6, 6, 6};
    fx.world.save = {28, 28, 21, fromFiles ? heroine : 0, 20, 5, 8, 7, 0};
    fx.world.save.resize(98);
    Game& g = fx.startFrom(1);
    if (!fromFiles) {
      g.TosSpeed = int16_t(heroine);
      g.TekiSpeed[6] = int16_t(enemy);
    }
    stepIntoBattle(g);
    return g;
  }

  // Attacks whenever the command menu opens, until the field is back; fails when ten minutes of
  // the battle's clock pass without an end.
  void fight(Game& g) {
    const double limit = fx.host.now() + 600;
    while (ArmedMode(g) != 1) {
      ASSERT_LT(fx.host.now(), limit) << "the battle did not end: gauges " << g.TimeGauge[1] << " and "
                                      << g.TimeGauge[2] << ", HP " << g.TosHP << " and " << g.TekiHP;
      if (ArmedMode(g) == 3) {
        fx.tapNow(plat::Key::Space);  // the cursor stands on "攻撃"
        nextTick(g);
        continue;
      }
      RunLoopPass(g);
    }
  }
};

TEST_F(ExtremeSpeeds, EveryBattleIsFoughtToItsEnd) {
  for (const SpeedCase& c : kSpeedCases) {
    SCOPED_TRACE(std::to_string(c.heroine) + " against " + std::to_string(c.enemy) + ": " + c.why);
    Game& g = battle(c.heroine, c.enemy);
    ASSERT_EQ(g.TosSpeed, c.heroine);
    ASSERT_EQ(ArmedMode(g), 2);
    EXPECT_EQ(g.GaugeMax, c.gaugeMax);
    fight(g);
    if (c.outcome == Outcome::Victory) {
      EXPECT_EQ(g.TekiHP, 0);
      EXPECT_EQ(g.SentouKaisu, 1);
      EXPECT_EQ((std::array<int, 3>{g.MapNo, g.PosX, g.PosY}), (std::array<int, 3>{5, 8, 8}));
    } else {
      EXPECT_EQ(g.TosHP, 1);
      EXPECT_EQ(g.SentouKaisu, 0);
      EXPECT_EQ((std::array<int, 3>{g.MapNo, g.PosX, g.PosY}), (std::array<int, 3>{0, 11, 9}));
    }
    fx.game.reset();
  }
}

TEST(GaugeThreshold, StopsOneBelowTheGaugesLimitAndNowhereElse) {
  EXPECT_EQ(GaugeThreshold(40, 600), 2560);
  EXPECT_EQ(GaugeThreshold(0, 8191), 32764);
  EXPECT_EQ(GaugeThreshold(1, 8191), 32766);
  EXPECT_EQ(GaugeThreshold(32767, 32767), 32766);
  EXPECT_EQ(GaugeThreshold(-8192, 0), -32768);
  EXPECT_EQ(GaugeThreshold(-32768, -32768), -32768);
}

}  // namespace
}  // namespace veldara
