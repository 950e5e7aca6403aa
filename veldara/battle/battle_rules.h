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

// The highest threshold of the time gauges: one below the most a 16-bit gauge can hold, so
// that a gauge that has filled up still passes it and its owner acts.
constexpr int16_t kGaugeThresholdCap = INT16_MAX - 1;

// The threshold of both time gauges: (enemy's speed + heroine's speed) x 4, at most
// kGaugeThresholdCap. Only speeds that sum to 8192 or more, which no battle of the game
// reaches, meet the cap.
int16_t GaugeThreshold(int16_t enemySpeed, int16_t heroineSpeed);
// What the heroine's gauge gains on her tick: floor((1 + 0.5 r) x speed / 2).
int16_t HeroineGaugeGain(int16_t speed, float r);
// What the enemy's gauge gains on its tick: floor((1 + 0.5 r) x speed).
int16_t EnemyGaugeGain(int16_t speed, float r);
// A gauge acts only when strictly above the threshold; then the threshold is taken off and the
// excess stays. Returns whether it acts.
bool TakeFullGauge(int16_t& gauge, int16_t threshold);
// Whether the heroine and the enemy both still stand (HP 1 or more). Her full gauge opens the
// command menu only then: with speeds below 0, which no battle of the game reaches, her gauge
// can pass on every tick, and the victory or the defeat that the same tick finds after her
// turn would never come.
bool BothStand(int16_t heroineHp, int16_t enemyHp);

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

// dad's actions, by his roll: 0 none, 1 his attack, 2..8 and 10 the skills of the books, 9 a
// remark.
enum CompanionAct : int {
  kRaidNothing = 0,
  kRaidAttack = 1,
  kTimeStop = 2,
  kEnergyCutter = 3,
  kDestruction = 4,
  kLevelUp = 5,
  kNam = 6,
  kBombSteal = 7,
  kBubbliCall = 8,
  kRaidTalk = 9,
  kRecover = 10,
};
// dad's roll of the turn for draw r: floor(11 r), each of 0..10 alike.
int CompanionRoll(float r);
// The story flag of the book that action `act` needs (72..79), or 0 for an action without one.
int CompanionBook(int act);
// The power term of dad's blows: floor((1 + 0.15 r1) x power / 2), the first term of the
// heroine's plain attack.
int16_t CompanionPower(int16_t power, float r1);
// His attack: the heroine's plain attack drawn afresh as the base B = P(r1) + floor(3 r2), then
// floor((r3 + 0.3) x B). r1, r2 and r3 are drawn in this order.
int16_t RaidAttackDamage(int16_t power, float r1, float r2, float r3);
// デストラクション: 6 P(r1) + floor(3 r2), r1 and r2 drawn in this order.
int16_t DestructionDamage(int16_t power, float r1, float r2);
// エナジーカッター: the enemy's HP cut to floor(70 %).
int16_t EnergyCutterHp(int16_t hp);
// ボムスチール: the bomb kind 1..5 stolen for draw r, floor(5 r) + 1.
int StolenBombKind(float r);
// バブリコール: the number of hits for draw r, floor(6 r) + 2 (2..7) ...
int BubbliCount(float r);
// ... and each hit's damage, floor(7 r) + 5 (5..11).
int16_t BubbliHit(float r);
// リカバー: the heal named, floor(maximum HP / 3) ...
int16_t RecoverAmount(int16_t maxHp);
// ... and the HP after it, not above the maximum.
int16_t HpAfterRecover(int16_t hp, int16_t maxHp);
// レベルアップ: maximum HP, attack and speed each + 5, with no cap of the victory's growth.
void ApplyLevelUp(int16_t& maxHp, int16_t& pow, int16_t& speed);
// Which of dad's remarks for draw r: floor(4 r); 0 and 3 are the grumble about ゾルベク.
int RaidRemark(float r);

}  // namespace veldara
