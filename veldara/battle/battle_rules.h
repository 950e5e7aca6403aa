// The rules of a battle as plain arithmetic: the time gauges, the blows of both sides, the
// victory's growth and the defeat's penalties, and the encounter counter. The battle
// procedures and the world checker's simulation both call these, so there is one set of rules.
//
// Every draw r is the game's uniform single-precision number in [0, 1); it is widened to
// double before any arithmetic, and every floor acts on the double result. Sums that would
// leave 16 bits stop at the range's ends.
#pragma once
#include <cstdint>

namespace veldara {

// The commands of the heroine's turn: 0 the attack, 1..9 the bomb kinds, 10 the escape.
constexpr int kCmdAttack = 0;
constexpr int kCmdEscape = 10;
constexpr int kBombKinds = 9;

// The caps of the victory's growth: attack and speed never grow past it.
constexpr int16_t kGrowthCap = 600;

// Steps before the next random battle: floor(r x span) + 10 (span 20 at a game's set-up,
// 30 after each random battle).
int16_t EncounterCount(float r, int span);

// The threshold of both time gauges: (enemy's speed + heroine's speed) x 4.
int16_t GaugeThreshold(int16_t enemySpeed, int16_t heroineSpeed);
// What the heroine's gauge gains on her tick: floor((1 + 0.5 r) x speed / 2).
int16_t HeroineGaugeGain(int16_t speed, float r);
// What the enemy's gauge gains on its tick: floor((1 + 0.5 r) x speed).
int16_t EnemyGaugeGain(int16_t speed, float r);
// A gauge acts only when strictly above the threshold; then the threshold is taken off and the
// excess stays. Returns whether it acts.
bool TakeFullGauge(int16_t& gauge, int16_t threshold);

// The enemy's blow of power `power`: floor((1 + 0.1 r1) x power) + floor(3 r2); a numbed
// enemy's normal blow does floor(0.8 x that). r1 and r2 are drawn in this order.
int16_t EnemyBlow(int16_t power, float r1, float r2, bool numbed);

// The multiplier of bomb kind 1..9 (the attack has none).
double HitMultiplier(int command);
// Whether command `command` hits enemy kind `kind` five times as hard (the three elemental
// bombs 6, 7, 8 against the kinds whose number mod 3 is 2, 1, 0).
bool ElementalWeakness(int command, int kind);
// The first term of a hit: floor((1 + 0.15 r1) x power x m / 2), without m for the attack.
int16_t HitTerm(int command, int16_t power, float r1);
// The heroine's hit with command 0..9 on enemy kind `kind`: the first term plus floor(3 r2),
// the whole times 5 on an elemental weakness. r1 and r2 are drawn in this order.
int16_t HeroineHit(int command, int16_t power, int kind, float r1, float r2);

// HP after a blow: hp - damage, and anything below 1 becomes 0.
int16_t HpAfterBlow(int16_t hp, int16_t damage);

// The value a victory raises for draw r: 1 attack, 2 maximum HP, 3 speed.
int GrowthKind(float r);
// Raises value `kind` (attack, maximum HP or speed) by `bonus`, then caps attack and speed at
// 600 whatever grew.
void ApplyGrowth(int kind, int16_t bonus, int16_t& pow, int16_t& maxHp, int16_t& speed);
// A lost battle: HP 1, attack and speed 90 %, coins half, each floored; maximum HP kept.
void ApplyDefeatPenalties(int16_t& hp, int16_t& pow, int16_t& speed, int16_t& coin);

}  // namespace veldara
