// The player's judgement of the heroine's strength, by the world checker's battle simulation
// at her values of the moment: her chance against a boss and against a map's random enemies,
// and the bombs her coins would buy.
#pragma once
#include <map>
#include <tuple>

#include "check/battle_sim.h"
#include "check/built_world.h"
#include "shell/game.h"

namespace veldara::test {

// Her values, bombs and coins as the simulation holds them.
worldcheck::Heroine HeroineOf(const Game& g);
// dad's part: whether he travels along and the books he has read.
worldcheck::Companion CompanionOf(const Game& g);

class Strength {
 public:
  explicit Strength(const worldcheck::BuiltWorld& w) : w_(w) {}

  // Her chance to beat boss `kind` from full HP with the bombs she holds.
  double bossChance(const Game& g, int kind);
  // The same once her coins have bought the bombs the shop's best buys for that boss.
  double bossChanceAfterShopping(const Game& g, int kind);
  // Her chance, from full HP, to win a random battle on map `map`.
  double mapChance(const Game& g, int map);

  // How the player fights in the simulation: it turns back about seven in ten of the blows
  // the dodge game can reach, attacks in random battles and throws its best bombs at bosses.
  static constexpr worldcheck::Tactics kRandom{0.7, 0.0, false};
  static constexpr worldcheck::Tactics kBoss{0.7, 0.0, true};

 private:
  double bossChanceOf(const worldcheck::Heroine& h, const worldcheck::Companion& c, int kind);

  const worldcheck::BuiltWorld& w_;
  // Chances already worked out, by the values, bombs and companion they were worked out for.
  using Key = std::tuple<int, int, int, int, int, std::array<int16_t, 10>, std::array<bool, 8>, bool>;
  std::map<Key, double> known_;
};

}  // namespace veldara::test
