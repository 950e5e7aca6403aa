/*
 * Carries the game's values over into the simulation's heroine and companion, and keeps each win
 * rate it works out. The cache key leaves out HP and coins, so states that differ only in those
 * share one chance. The fixed seed makes each rate repeatable.
 */
#include "strength.h"

#include "check/journey_sim.h"

namespace veldara::test {
namespace {

constexpr int kRuns = 300;
constexpr unsigned kSeed = 2024;

}  // namespace

worldcheck::Heroine HeroineOf(const Game& g) {
  worldcheck::Heroine h;
  h.hp = g.TosHP;
  h.maxHp = g.TosMaxHP;
  h.pow = g.TosPow;
  h.speed = g.TosSpeed;
  h.coins = g.TosCoin;
  // Bombs are counted from kind 1 to 9, so index 0 of the ten stays unused.
  for (size_t k = 1; k <= 9; ++k) h.bombs[k] = g.BombNum[k];
  h.won = g.SentouKaisu;
  return h;
}

worldcheck::Companion CompanionOf(const Game& g) {
  worldcheck::Companion c;
  c.along = g.IventFlag[RaidJoined] == 1;
  // The books' flags follow one another from BookBubbliCall on.
  for (size_t i = 0; i < c.books.size(); ++i) c.books[i] = g.IventFlag[BookBubbliCall + int(i)] != 0;
  return c;
}

double Strength::bossChanceOf(const worldcheck::Heroine& h, const worldcheck::Companion& c, int kind) {
  const Key key{kind, h.maxHp, h.pow, h.speed, 0, h.bombs, c.books, c.along};
  if (const auto it = known_.find(key); it != known_.end()) return it->second;
  return known_[key] = worldcheck::BossWinRate(h, c, w_.enemies, kind, kBoss, kRuns, kSeed);
}

double Strength::bossChance(const Game& g, int kind) { return bossChanceOf(HeroineOf(g), CompanionOf(g), kind); }

double Strength::bossChanceAfterShopping(const Game& g, int kind) {
  worldcheck::Heroine h = HeroineOf(g);
  worldcheck::BuyBombs(h, kind);
  return bossChanceOf(h, CompanionOf(g), kind);
}

double Strength::mapChance(const Game& g, int map) {
  worldcheck::Heroine h = HeroineOf(g);
  const worldcheck::Companion c = CompanionOf(g);
  // Map 5 is keyed as -6, with no bombs, because its battles are simulated without them.
  const Key key{-1 - map, h.maxHp, h.pow, h.speed, 0, {}, c.books, c.along};
  if (const auto it = known_.find(key); it != known_.end()) return it->second;
  // The battle start picks one of the map's three enemy slots, each as likely.
  double sum = 0;
  // Each slot gets kRuns / 3, or 100 runs, and the mean of the three rates is kept.
  for (int slot = 0; slot < 3; ++slot) {
    worldcheck::Heroine bare = h;
    bare.bombs = {};
    sum += worldcheck::BossWinRate(bare, c, w_.enemies, w_.tables.MapEnemy[map][slot], kRandom, kRuns / 3, kSeed);
  }
  return known_[key] = sum / 3;
}

}  // namespace veldara::test
