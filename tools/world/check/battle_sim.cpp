#include "battle_sim.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_rules.h"
#include "shell/saturate.h"

namespace worldcheck {
namespace {

using namespace veldara;

int fl(double v) { return int(std::floor(v)); }

// The bomb worth most against this enemy, or 0 for the plain attack.
int chooseCommand(const Heroine& h, int kind, const Tactics& t) {
  if (!t.throwBombs) return 0;
  int best = 0;
  for (int b = 1; b <= kBombKinds; ++b)
    if (h.bombs[size_t(b)] > 0 && CommandFactor(b, kind) > CommandFactor(best, kind)) best = b;
  return best;
}

struct Battle {
  Heroine& h;
  const Companion& c;
  const EnemyTables& e;
  int kind;
  Dice& dice;
  int16_t enemyHp = 0;
  int16_t enemyGauge = 0;
  bool numbed = false;

  void hitEnemy(int16_t damage) { enemyHp = HpAfterBlow(enemyHp, damage); }

  // The game's draws: the goal, the special attack's chance, then the blow's two rolls. The
  // cursor can reach goals 3 to 17; the player turns back a share of those normal blows.
  void enemyTurn(const Tactics& t) {
    const int goal = fl(20 * double(dice.roll()));
    const bool special = double(dice.roll()) > 0.8;
    const bool reachable = goal >= 3 && goal <= 17;
    if (!special && reachable && dice.choice() < t.dodge) return;  // reflected
    const float r1 = dice.roll(), r2 = dice.roll();
    const int16_t damage =
        special ? EnemyBlow(e.TekiSpPow[kind], r1, r2, false) : EnemyBlow(e.TekiPow[kind], r1, r2, numbed);
    h.hp = HpAfterBlow(h.hp, damage);
  }

  // The game draws the hit's roll and addend after the command's animation, whose own draws
  // (the salvos' blast places) change no value and are left out here.
  void heroineTurn(int command) {
    if (command > 0) h.bombs[size_t(command)] = AddSat(h.bombs[size_t(command)], -1);
    const float r1 = dice.roll(), r2 = dice.roll();
    hitEnemy(HeroineHit(command, h.pow, kind, r1, r2));
    companionTurn();
  }

  // Dad's turn with the game's draws in the game's order: his roll on every turn, then the
  // draws of the action he takes. A skill without its book fails and draws nothing more.
  void companionTurn() {
    const int act = CompanionRoll(dice.roll());
    if (!c.along || enemyHp == 0) return;
    const int book = CompanionBook(act);
    if (book != 0 && !c.has(book)) return;
    switch (act) {
      case kRaidAttack: {
        const float r1 = dice.roll(), r2 = dice.roll(), r3 = dice.roll();
        hitEnemy(RaidAttackDamage(h.pow, r1, r2, r3));
        break;
      }
      case kTimeStop: enemyGauge = 1; break;
      case kEnergyCutter: enemyHp = EnergyCutterHp(enemyHp); break;
      case kDestruction: {
        const float r1 = dice.roll(), r2 = dice.roll();
        hitEnemy(DestructionDamage(h.pow, r1, r2));
        break;
      }
      case kLevelUp: ApplyLevelUp(h.maxHp, h.pow, h.speed); break;
      case kNam: numbed = true; break;
      case kBombSteal: {
        int16_t& held = h.bombs[size_t(StolenBombKind(dice.roll()))];
        held = AddSat(held, 1);
        break;
      }
      case kBubbliCall:
        for (int n = BubbliCount(dice.roll()); n > 0; --n) hitEnemy(BubbliHit(dice.roll()));
        break;
      case kRaidTalk: RaidRemark(dice.roll()); break;  // a remark, but its draw counts
      case kRecover: h.hp = HpAfterRecover(h.hp, h.maxHp); break;
      default: break;
    }
  }
};

}  // namespace

double CommandFactor(int command, int enemyKind) {
  return (command == kCmdAttack ? 1.0 : HitMultiplier(command)) * (ElementalWeakness(command, enemyKind) ? 5.0 : 1.0);
}

Outcome Fight(Heroine& h, const Companion& c, const EnemyTables& e, int kind, const Tactics& t, Dice& dice) {
  Battle b{h, c, e, kind, dice};
  b.enemyHp = e.TekiMaxHP[kind];
  const int16_t gaugeMax = GaugeThreshold(e.TekiSpeed[kind], h.speed);  // fixed at the start
  int16_t heroineGauge = 0;
  bool heroineSide = true;
  for (long tick = 0; tick < 200000; ++tick) {
    // The tick of the battle's clock, step for step as the game's.
    const float r = dice.roll();
    if (heroineSide) heroineGauge = AddSat(heroineGauge, HeroineGaugeGain(h.speed, r));
    else b.enemyGauge = AddSat(b.enemyGauge, EnemyGaugeGain(e.TekiSpeed[kind], r));
    heroineSide = !heroineSide;
    if (b.enemyHp != 0 && TakeFullGauge(b.enemyGauge, gaugeMax)) b.enemyTurn(t);
    if (BothStand(h.hp, b.enemyHp) && TakeFullGauge(heroineGauge, gaugeMax)) {
      if (h.hp < t.fleeBelow * h.maxHp) return Outcome::Fled;
      b.heroineTurn(chooseCommand(h, kind, t));
      continue;  // the victory or the defeat is found on the next tick
    }
    if (b.enemyHp < 1) {
      h.coins = AddSat(h.coins, e.TekiCoin[kind]);
      ApplyGrowth(GrowthKind(dice.roll()), e.TekiBonus[kind], h.pow, h.maxHp, h.speed);
      ++h.won;
      return Outcome::Won;
    }
    if (h.hp < 1) {
      ApplyDefeatPenalties(h.hp, h.pow, h.speed, h.coins);
      return Outcome::Lost;
    }
  }
  return Outcome::Lost;
}

}  // namespace worldcheck
