// A simulation of one battle under the game's rules: the two time gauges, the enemy's normal
// and special blows with the dodge game, the heroine's attack and bombs, the companion's
// actions, the victory's coins and growth, and the defeat's penalties. The gauges, blows,
// hits, growth and penalties are the game's own rule functions, and the battle's numbers come
// from the game's generator in the game's order; only the player's choices have a generator
// of their own.
#pragma once
#include <array>
#include <cstdint>

#include "shell/random.h"
#include "shell/world_tables.h"

namespace worldcheck {

// The battle's random numbers, drawn as the game draws them, and the player's, apart.
class Dice {
 public:
  explicit Dice(unsigned seed) : game_(seed), player_(seed ^ 0x9E3779B9u) {}
  // The game's next draw: uniform in [0, 1) of single precision.
  float roll() { return game_(); }
  // The player's own chance, which the game never sees.
  float choice() { return player_(); }

 private:
  veldara::Random game_;
  veldara::Random player_;
};

struct Heroine {
  int16_t hp = 28, maxHp = 28, pow = 21, speed = 17, coins = 20;
  std::array<int16_t, 10> bombs{};  // 1..9 used
  int won = 0;                      // battles won
};

// Dad's part: whether he travels along and which skill books he has read (flags 72..79).
struct Companion {
  bool along = false;
  std::array<bool, 8> books{};  // index = flag - 72
  bool has(int flag) const { return books[size_t(flag - 72)]; }
};

// How the player fights: the share of normal blows the dodge game reflects when the goal can
// be reached, when to run from a random battle, and whether to throw bombs.
struct Tactics {
  double dodge = 0.25;
  double fleeBelow = 0.0;  // run when HP falls below this share of the maximum (random battles)
  bool throwBombs = false;
};

enum class Outcome { Won, Lost, Fled };

// Fights enemy `kind` once; the heroine's values change as the game changes them.
Outcome Fight(Heroine& h, const Companion& c, const veldara::EnemyTables& e, int kind, const Tactics& t, Dice& dice);

// The damage of a command before the random addend and the elemental weakness, on average.
double CommandFactor(int command, int enemyKind);

}  // namespace worldcheck
