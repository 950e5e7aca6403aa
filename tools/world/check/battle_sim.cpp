#include "battle_sim.h"

#include <algorithm>
#include <cmath>

namespace worldcheck {
namespace {

const double kMultiplier[10] = {1.0, 1.1, 1.22, 1.5, 1.8, 2.3, 1.2, 1.2, 1.2, 16.0};

int fl(double v) { return int(std::floor(v)); }

bool weakTo(int command, int kind) {
  return (command == 6 && kind % 3 == 2) || (command == 7 && kind % 3 == 1) || (command == 8 && kind % 3 == 0);
}

// The bomb worth most against this enemy, or 0 for the plain attack.
int chooseCommand(const Heroine& h, int kind, const Tactics& t) {
  if (!t.throwBombs) return 0;
  int best = 0;
  for (int b = 1; b <= 9; ++b)
    if (h.bombs[size_t(b)] > 0 && CommandFactor(b, kind) > CommandFactor(best, kind)) best = b;
  return best;
}

struct Battle {
  Heroine& h;
  const Companion& c;
  const veldara::EnemyTables& e;
  int kind;
  Dice& dice;
  int enemyHp = 0;
  int enemyGauge = 0;
  bool numbed = false;

  void hitEnemy(int damage) { enemyHp = std::max(0, enemyHp - damage); }

  void enemyTurn(const Tactics& t) {
    const int goal = fl(20 * dice.roll());
    const bool special = dice.roll() > 0.8;
    const bool reachable = goal >= 3 && goal <= 17;
    if (!special && reachable && dice.roll() < t.dodge) return;  // reflected
    const double r1 = dice.roll(), r2 = dice.roll();
    int damage = fl((1 + 0.1 * r1) * (special ? e.TekiSpPow[kind] : e.TekiPow[kind])) + fl(3 * r2);
    if (!special && numbed) damage = fl(0.8 * damage);
    h.hp = std::max(0, h.hp - damage);
  }

  void heroineTurn(int command) {
    if (command > 0) --h.bombs[size_t(command)];
    const double r1 = dice.roll(), r2 = dice.roll();
    int damage = fl((1 + 0.15 * r1) * h.pow * kMultiplier[command] / 2) + fl(3 * r2);
    if (weakTo(command, kind)) damage *= 5;
    hitEnemy(damage);
    companionTurn();
  }

  int power() { return fl((1 + 0.15 * dice.roll()) * h.pow / 2); }

  void companionTurn() {
    const int act = fl(11 * dice.roll());
    if (!c.along || enemyHp == 0) return;
    switch (act) {
      case 1: {
        const int base = power() + fl(3 * dice.roll());
        hitEnemy(fl((dice.roll() + 0.3) * base));
        break;
      }
      case 2: if (c.has(79)) enemyGauge = 1; break;
      case 3: if (c.has(78)) enemyHp = fl(enemyHp * 0.7); break;
      case 4: if (c.has(76)) { const int p = power(); hitEnemy(6 * p + fl(3 * dice.roll())); } break;
      case 5: if (c.has(75)) h.maxHp += 5, h.pow += 5, h.speed += 5; break;
      case 6: if (c.has(74)) numbed = true; break;
      case 7: if (c.has(73)) ++h.bombs[size_t(fl(5 * dice.roll()) + 1)]; break;
      case 8:
        if (c.has(72))
          for (int n = fl(6 * dice.roll()) + 2; n > 0; --n) hitEnemy(fl(7 * dice.roll()) + 5);
        break;
      case 10: if (c.has(77)) h.hp = std::min(h.maxHp, h.hp + h.maxHp / 3); break;
      default: break;
    }
  }
};

}  // namespace

double CommandFactor(int command, int enemyKind) {
  return kMultiplier[command] * (weakTo(command, enemyKind) ? 5.0 : 1.0);
}

Outcome Fight(Heroine& h, const Companion& c, const veldara::EnemyTables& e, int kind, const Tactics& t, Dice& dice) {
  Battle b{h, c, e, kind, dice};
  b.enemyHp = e.TekiMaxHP[kind];
  const int gaugeMax = (e.TekiSpeed[kind] + h.speed) * 4;  // fixed at the start
  int heroineGauge = 0;
  bool heroineSide = true;
  for (long tick = 0; tick < 200000; ++tick) {
    const double r = dice.roll();
    if (heroineSide) heroineGauge += fl((1 + 0.5 * r) * h.speed / 2);
    else b.enemyGauge += fl((1 + 0.5 * r) * e.TekiSpeed[kind]);
    heroineSide = !heroineSide;
    if (b.enemyGauge > gaugeMax && b.enemyHp != 0) {
      b.enemyGauge -= gaugeMax;
      b.enemyTurn(t);
    }
    if (heroineGauge > gaugeMax) {
      heroineGauge -= gaugeMax;
      if (h.hp > 0 && h.hp < t.fleeBelow * h.maxHp) return Outcome::Fled;
      if (h.hp > 0) b.heroineTurn(chooseCommand(h, kind, t));
      continue;  // the victory or the defeat is found on the next tick
    }
    if (b.enemyHp < 1) {
      h.coins += e.TekiCoin[kind];
      const int g = fl(3 * dice.roll()) + 1;
      (g == 1 ? h.pow : g == 2 ? h.maxHp : h.speed) += e.TekiBonus[kind];
      h.pow = std::min(h.pow, 600);
      h.speed = std::min(h.speed, 600);
      ++h.won;
      return Outcome::Won;
    }
    if (h.hp < 1) {
      h.hp = 1;
      h.pow = fl(0.9 * h.pow);
      h.speed = fl(0.9 * h.speed);
      h.coins = fl(0.5 * h.coins);
      return Outcome::Lost;
    }
  }
  return Outcome::Lost;
}

}  // namespace worldcheck
