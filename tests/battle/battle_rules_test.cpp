#include "battle/battle_rules.h"

#include <gtest/gtest.h>

#include <array>

namespace veldara {
namespace {

constexpr float kAlmostOne = 0.99999994f;  // the largest draw, 1 - 2^-24

TEST(BattleRules, TheHeroinesHitsSpanTheTablesOfEveryCommand) {
  // Lowest with both draws 0, highest with both just below 1; against kind 0, where no
  // elemental bomb but the driver bomb is strong, and kind 1 for the driver bomb.
  const struct {
    int16_t power;
    int lowest[10], highest[10];
  } rows[] = {
      {21, {10, 11, 12, 15, 18, 24, 12, 12, 12, 168}, {14, 15, 16, 20, 23, 29, 16, 16, 16, 195}},
      {100, {50, 55, 61, 75, 90, 114, 60, 60, 60, 800}, {59, 65, 72, 88, 105, 134, 70, 70, 70, 921}},
  };
  for (const auto& row : rows)
    for (int command = 0; command <= 9; ++command) {
      const int kind = command == 8 ? 1 : 0;
      EXPECT_EQ(HeroineHit(command, row.power, kind, 0, 0), row.lowest[command]) << row.power << " " << command;
      EXPECT_EQ(HeroineHit(command, row.power, kind, kAlmostOne, kAlmostOne), row.highest[command])
          << row.power << " " << command;
    }
}

TEST(BattleRules, TheRocketsFirstTermAtPower100FloorsTo114) {
  // 100 x 2.3 is a little below 230 in double precision.
  EXPECT_EQ(HitTerm(5, 100, 0), 114);
}

TEST(BattleRules, TheElementalWeaknessMultipliesTheWholeHit) {
  // A first term of 12 (power 21) with an addend of 2.
  EXPECT_EQ(HeroineHit(6, 21, 2, 0, 0.7f), 70);
  EXPECT_EQ(HeroineHit(7, 21, 7, 0, 0), 60);  // 7 mod 3 = 1: the nipto bomb
  EXPECT_EQ(HeroineHit(8, 21, 7, 0, 0), 12);  // the driver bomb is strong against mod 3 = 0
  for (int kind = 0; kind < 18; ++kind) {
    EXPECT_EQ(ElementalWeakness(6, kind), kind % 3 == 2);
    EXPECT_EQ(ElementalWeakness(7, kind), kind % 3 == 1);
    EXPECT_EQ(ElementalWeakness(8, kind), kind % 3 == 0);
    for (int command : {0, 1, 2, 3, 4, 5, 9}) EXPECT_FALSE(ElementalWeakness(command, kind));
  }
}

TEST(BattleRules, TheEnemysBlowsAndTheNumbing) {
  EXPECT_EQ(EnemyBlow(10, 0, 0, false), 10);
  EXPECT_EQ(EnemyBlow(10, kAlmostOne, kAlmostOne, false), 12);
  EXPECT_EQ(EnemyBlow(25, kAlmostOne, kAlmostOne, false), 29);
  EXPECT_EQ(EnemyBlow(13, 0, 0, true), 10);  // 80 % of 13 is 10.4
  EXPECT_EQ(EnemyBlow(0, 0, kAlmostOne, false), 2);
}

TEST(BattleRules, TheGaugesGrowByTheirOwnersSpeed) {
  EXPECT_EQ(HeroineGaugeGain(17, 0), 8);
  EXPECT_EQ(HeroineGaugeGain(17, kAlmostOne), 12);
  EXPECT_EQ(HeroineGaugeGain(0, kAlmostOne), 0);
  EXPECT_EQ(EnemyGaugeGain(17, 0), 17);
  EXPECT_EQ(EnemyGaugeGain(17, kAlmostOne), 25);
  EXPECT_EQ(GaugeThreshold(13, 17), 120);
}

TEST(BattleRules, AGaugeActsOnlyAboveTheThresholdAndKeepsTheExcess) {
  int16_t gauge = 120;
  EXPECT_FALSE(TakeFullGauge(gauge, 120));
  EXPECT_EQ(gauge, 120);
  gauge = 121;
  EXPECT_TRUE(TakeFullGauge(gauge, 120));
  EXPECT_EQ(gauge, 1);
}

TEST(BattleRules, VictoryGrowthStopsAttackAndSpeedAt600) {
  using Values = std::array<int16_t, 3>;  // attack, maximum HP, speed
  const struct {
    int kind;
    Values before, after;
  } cases[] = {
      {1, {595, 40, 30}, {600, 40, 30}},
      {3, {30, 40, 598}, {30, 40, 600}},
      {2, {30, 32760, 30}, {30, 32767, 30}},  // no cap, but 16 bits
      {2, {700, 40, 30}, {600, 50, 30}},      // the cap holds whatever grew
  };
  for (const auto& c : cases) {
    Values v = c.before;
    ApplyGrowth(c.kind, 10, v[0], v[1], v[2]);
    EXPECT_EQ(v, c.after) << c.kind;
  }
  EXPECT_EQ(GrowthKind(0), 1);
  EXPECT_EQ(GrowthKind(0.34f), 2);
  EXPECT_EQ(GrowthKind(kAlmostOne), 3);
}

TEST(BattleRules, DefeatLeavesOneHpAndCutsAttackSpeedAndCoins) {
  std::array<int16_t, 4> v{0, 21, 17, 25};  // HP, attack, speed, coins
  ApplyDefeatPenalties(v[0], v[1], v[2], v[3]);
  EXPECT_EQ(v, (std::array<int16_t, 4>{1, 18, 15, 12}));
}

TEST(BattleRules, HpNeverFallsBelowZero) {
  EXPECT_EQ(HpAfterBlow(5, 12), 0);
  EXPECT_EQ(HpAfterBlow(13, 12), 1);
  EXPECT_EQ(HpAfterBlow(-32768, 32767), 0);
}

TEST(BattleRules, SumsBeyond16BitsStopAtTheEnd) {
  EXPECT_EQ(HeroineHit(9, 32767, 0, kAlmostOne, kAlmostOne), 32767);
  EXPECT_EQ(HeroineHit(6, 30000, 2, 0, 0), 32767);
  EXPECT_EQ(GaugeThreshold(32767, 32767), 32766);  // one below the gauge's limit, so a full gauge acts
  EXPECT_EQ(EnemyBlow(32767, kAlmostOne, kAlmostOne, false), 32767);
}

TEST(BattleRules, EncounterCountsAreFlooredInDoublePrecision) {
  EXPECT_EQ(EncounterCount(0.449999988f, 20), 18);  // single precision rounds 8.99999976 up to 9
  EXPECT_EQ(EncounterCount(0.766666651f, 30), 32);
  EXPECT_EQ(EncounterCount(0, 30), 10);
  EXPECT_EQ(EncounterCount(kAlmostOne, 30), 39);
}

}  // namespace
}  // namespace veldara
