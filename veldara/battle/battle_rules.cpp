/*
 * Turns draws and stats into the battle's 16-bit numbers and keeps no state besides constant
 * tables. Each floored value goes through Floor16, which clamps the double to plus or minus 1e9
 * before saturating to 16 bits, and sums go through AddSat. The gauge functions serve each tick,
 * HeroineHit and EnemyBlow with HpAfterBlow settle blows, GrowthKind, ApplyGrowth and
 * ApplyDefeatPenalties end a battle, and the companion's blows reuse HitTerm through
 * CompanionPower.
 */
#include "battle/battle_rules.h"

#include <algorithm>
#include <cmath>

#include "shell/saturate.h"

namespace veldara {
namespace {

// floor(v) as a 16-bit value.
int16_t Floor16(double v) { return Saturate(int64_t(std::clamp(std::floor(v), -1e9, 1e9))); }

}  // namespace

// r 0.5 at span 20: floor(10) + 10 = 20 steps.
int16_t EncounterCount(float r, int span) {
  // Widened before the product: in single precision 6 of the draws at span 20 (and 7 at 30)
  // would round up to the next whole count.
  return AddSat(Floor16(double(r) * span), 10);
}

int16_t GaugeThreshold(int16_t enemySpeed, int16_t heroineSpeed) {
  // Speeds 20 and 30 give 200; the product is taken in 64 bits, so it cannot wrap before the cap.
  return std::min(Saturate((int64_t(enemySpeed) + heroineSpeed) * 4), kGaugeThresholdCap);
}

// Speed 30, r 0.5: 1.25 x 30 / 2 = 18.75, so 18.
int16_t HeroineGaugeGain(int16_t speed, float r) { return Floor16((1 + 0.5 * double(r)) * speed / 2); }

int16_t EnemyGaugeGain(int16_t speed, float r) { return Floor16((1 + 0.5 * double(r)) * speed); }

bool TakeFullGauge(int16_t& gauge, int16_t threshold) {
  // A gauge of 200 at threshold 200 does not act; 210 acts and keeps 10.
  if (gauge <= threshold) return false;
  gauge = Saturate(int64_t(gauge) - threshold);
  return true;
}

bool BothStand(int16_t heroineHp, int16_t enemyHp) { return heroineHp >= 1 && enemyHp >= 1; }

int16_t EnemyBlow(int16_t power, float r1, float r2, bool numbed) {
  // Power 40, r1 0.5, r2 0.9: 42 + 2 = 44; numbed, floor(35.2) = 35.
  int16_t damage = AddSat(Floor16((1 + 0.1 * double(r1)) * power), Floor16(3 * double(r2)));
  if (numbed) damage = Floor16(0.8 * damage);
  return damage;
}

double HitMultiplier(int command) {
  static constexpr double kMultiplier[] = {1.0, 1.1, 1.22, 1.5, 1.8, 2.3, 1.2, 1.2, 1.2, 16};
  // The command is clamped to 0..9 before indexing; entry 0 is the attack's 1.0.
  return kMultiplier[std::clamp(command, 0, kBombKinds)];
}

bool ElementalWeakness(int command, int kind) {
  switch (command) {
    // Enemy kind 5 gives 5 mod 3 = 2, so only command 6 hits it five times as hard.
    case 6: return kind % 3 == 2;
    case 7: return kind % 3 == 1;
    case 8: return kind % 3 == 0;
    default: return false;
  }
}

int16_t HitTerm(int command, int16_t power, float r1) {
  // Left to right in double precision: 100 x 2.3 is a little below 230, so the rocket's
  // first term at power 100 is 114.
  const double base = (1 + 0.15 * double(r1)) * power;
  // The attack at power 100 with r1 0: 100 / 2 = 50.
  return Floor16(command == kCmdAttack ? base / 2 : base * HitMultiplier(command) / 2);
}

int16_t HeroineHit(int command, int16_t power, int kind, float r1, float r2) {
  int16_t damage = AddSat(HitTerm(command, power, r1), Floor16(3 * double(r2)));
  // The weakness multiplies the whole hit, the random addend included.
  if (ElementalWeakness(command, kind)) damage = Saturate(int64_t(damage) * 5);
  return damage;
}

int16_t HpAfterBlow(int16_t hp, int16_t damage) {
  const int64_t left = int64_t(hp) - damage;
  // HP 10 hit for 12 leaves 0, not -2.
  return left < 1 ? 0 : Saturate(left);
}

// r 0.7: floor(2.1) + 1 = 3, speed.
int GrowthKind(float r) { return int(std::floor(3 * double(r))) + 1; }

void ApplyGrowth(int kind, int16_t bonus, int16_t& pow, int16_t& maxHp, int16_t& speed) {
  // Kind 1 picks attack, 2 maximum HP, anything else speed; the caps then apply to attack and
  // speed even when maximum HP grew, and maximum HP has none.
  int16_t& grown = kind == 1 ? pow : kind == 2 ? maxHp : speed;
  grown = AddSat(grown, bonus);
  pow = std::min(pow, kGrowthCap);
  speed = std::min(speed, kGrowthCap);
}

void ApplyDefeatPenalties(int16_t& hp, int16_t& pow, int16_t& speed, int16_t& coin) {
  hp = 1;
  // Attack 55 becomes floor(49.5) = 49; 7 coins become 3.
  pow = Floor16(0.9 * pow);
  speed = Floor16(0.9 * speed);
  coin = Floor16(0.5 * coin);
}

int CompanionRoll(float r) { return int(std::floor(11 * double(r))); }

int CompanionBook(int act) {
  // By roll: タイムストップ 79, エナジーカッター 78, デストラクション 76, レベルアップ 75, ナム 74,
  // ボムスチール 73, バブリコール 72, リカバー 77.
  static constexpr int kBook[] = {0, 0, 79, 78, 76, 75, 74, 73, 72, 0, 77};
  // Acts 0, 1 and 9 read 0 from the table, and an act outside 0..10 returns 0.
  return act >= 0 && act <= kRecover ? kBook[act] : 0;
}

int16_t CompanionPower(int16_t power, float r1) { return HitTerm(kCmdAttack, power, r1); }

int16_t RaidAttackDamage(int16_t power, float r1, float r2, float r3) {
  const int16_t base = AddSat(CompanionPower(power, r1), Floor16(3 * double(r2)));
  // r3 lies in [0, 1), so the factor runs from 0.3 up to below 1.3: base 51 with r3 0.5 gives
  // floor(40.8) = 40.
  return Floor16((double(r3) + 0.3) * base);
}

int16_t DestructionDamage(int16_t power, float r1, float r2) {
  // The product is taken in 64 bits and saturated before the addend.
  return AddSat(Saturate(6 * int64_t(CompanionPower(power, r1))), Floor16(3 * double(r2)));
}

int16_t EnergyCutterHp(int16_t hp) { return Floor16(hp * 0.7); }

int StolenBombKind(float r) { return int(std::floor(5 * double(r))) + 1; }

int BubbliCount(float r) { return int(std::floor(6 * double(r))) + 2; }

// r below 1 keeps the result in 5..11, so the plain cast needs no saturation.
int16_t BubbliHit(float r) { return int16_t(std::floor(7 * double(r)) + 5); }

// Maximum HP 100 heals 33; HP 90 then reaches 123, which HpAfterRecover cuts to 100.
int16_t RecoverAmount(int16_t maxHp) { return Floor16(maxHp / 3.0); }

int16_t HpAfterRecover(int16_t hp, int16_t maxHp) { return std::min(AddSat(hp, RecoverAmount(maxHp)), maxHp); }

void ApplyLevelUp(int16_t& maxHp, int16_t& pow, int16_t& speed) {
  maxHp = AddSat(maxHp, 5);
  pow = AddSat(pow, 5);
  speed = AddSat(speed, 5);
}

int RaidRemark(float r) { return int(std::floor(4 * double(r))); }

}  // namespace veldara
