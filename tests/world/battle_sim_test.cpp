/*
 * Tests of the battle simulator: single fights against one enemy built by oneEnemy and rolled with
 * a seeded Dice, then the bomb shopping of BuyBombs and the damage factors of CommandFactor.
 */
#include <gtest/gtest.h>

#include "check/battle_sim.h"
#include "check/journey_sim.h"

namespace worldcheck {
namespace {

// Fills only slot 0 of the enemy tables, so each fight below passes kind 0. Power sets both the
// plain and special attack, so either blow hits alike.
veldara::EnemyTables oneEnemy(int hp, int pow, int speed, int bonus, int coins) {
  veldara::EnemyTables e;
  e.TekiName[0] = "テスト";
  e.TekiMaxHP[0] = int16_t(hp);
  e.TekiPow[0] = e.TekiSpPow[0] = int16_t(pow);
  e.TekiSpeed[0] = int16_t(speed);
  e.TekiBonus[0] = int16_t(bonus);
  e.TekiCoin[0] = int16_t(coins);
  return e;
}

TEST(BattleSim, VictoryPaysCoinsAndRaisesOneValueUpToTheCap) {
  const veldara::EnemyTables e = oneEnemy(1, 0, 1, 10, 7);
  Dice dice(1);
  for (int i = 0; i < 30; ++i) {
    Heroine h;
    h.pow = 595;
    h.coins = 5;
    ASSERT_EQ(Fight(h, Companion{}, e, 0, Tactics{}, dice), Outcome::Won);
    EXPECT_EQ(h.coins, 12);
    EXPECT_EQ(h.won, 1);
    // One victory's bonus of 10 goes to power, max HP or speed. Power stops at 600, so 595 grows
    // by only 5 when it is chosen. Thirty fights on one Dice let each choice come up.
    const int raised = (h.pow - 595) + (h.maxHp - 28) + (h.speed - 17);
    EXPECT_TRUE(raised == 10 || (h.pow == 600 && raised == 5)) << raised;
  }
}

TEST(BattleSim, DefeatTakesTheGamesPenalties) {
  const veldara::EnemyTables e = oneEnemy(30000, 1000, 50, 0, 0);
  Dice dice(2);
  Heroine h;
  h.coins = 25;
  EXPECT_EQ(Fight(h, Companion{}, e, 0, Tactics{0.0, 0.0, false}, dice), Outcome::Lost);
  EXPECT_EQ(h.hp, 1);
  EXPECT_EQ(h.pow, 18);
  EXPECT_EQ(h.speed, 15);
  // A defeat leaves 1 HP and lowers power and speed; 25 coins become 12, and max HP stays.
  EXPECT_EQ(h.coins, 12);
  EXPECT_EQ(h.maxHp, 28);
}

TEST(BattleSim, WithoutSpeedTheHeroineNeverActs) {
  const veldara::EnemyTables e = oneEnemy(1, 1, 5, 0, 0);
  Dice dice(3);
  Heroine h;
  h.speed = 0;
  EXPECT_EQ(Fight(h, Companion{}, e, 0, Tactics{0.0, 0.0, false}, dice), Outcome::Lost);
}

TEST(BattleSim, RunsAwayWhenHurtInARandomBattle) {
  const veldara::EnemyTables e = oneEnemy(30000, 3, 17, 0, 0);
  Dice dice(4);
  Heroine h;
  // An enemy of 30000 HP cannot be beaten, so the 0.5 tactic makes her flee hurt but alive, below
  // 14 HP.
  EXPECT_EQ(Fight(h, Companion{}, e, 0, Tactics{0.0, 0.5, false}, dice), Outcome::Fled);
  EXPECT_LT(h.hp, 14);
  EXPECT_GT(h.hp, 0);
}

TEST(BattleSim, BombsAreBoughtForTheBossesWeakness) {
  struct Case {
    // Coins to spend, boss kind, the bomb index expected, its count and the coins left.
    int coins, boss, bomb, count, left;
  } cases[] = {
      {35, 0, 3, 1, 0},     // no weakness in reach: the triple bomb gives most per coin
      {310, 7, 7, 1, 0},    // kind 7 fears the ニプトボム
      {320, 8, 6, 1, 0},    // kind 8 the エネッセボム; the last ten coins buy a minimum bomb
      {9, 0, 0, 0, 9},      // too poor for anything
  };
  for (const Case& c : cases) {
    Heroine h;
    h.coins = c.coins;
    BuyBombs(h, c.boss);
    EXPECT_EQ(h.bombs[size_t(c.bomb)], c.count) << c.boss;
    EXPECT_EQ(h.coins, c.left) << c.boss;
  }
}

TEST(BattleSim, ElementalBombsHitFiveTimesAsHard) {
  EXPECT_DOUBLE_EQ(CommandFactor(7, 7), 6.0);   // ニプトボム against kind 7
  EXPECT_DOUBLE_EQ(CommandFactor(8, 7), 1.2);   // ドライバボム is not its weakness
  EXPECT_DOUBLE_EQ(CommandFactor(6, 11), 6.0);  // エネッセボム against kind 11
  EXPECT_DOUBLE_EQ(CommandFactor(0, 3), 1.0);
}

}  // namespace
}  // namespace worldcheck
