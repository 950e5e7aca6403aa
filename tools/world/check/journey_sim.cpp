#include "journey_sim.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/battle_rules.h"
#include "field/shop_prices.h"
#include "talk_outcomes.h"

namespace worldcheck {
namespace {

// The books dad has read by this point of the story: those on the field from the start, the
// one in the ruins once the south-west opens, and those the bosses leave.
Companion companionAt(const StoryFlags& f) {
  Companion c;
  c.along = f.raid == 1;
  for (int flag : {72, 73, 74, 75, 79}) c.books[size_t(flag - 72)] = true;
  c.books[76 - 72] = f.raid == 1;
  c.books[77 - 72] = f.recover == 1;
  c.books[78 - 72] = f.cutter == 1;
  return c;
}

struct Walker {
  const BuiltWorld& w;
  const JourneyOptions& o;
  Dice& dice;
  Heroine h;
  int encounter = 0;
  int battles = 0, randomBattles = 0, randomWins = 0;
  int stageBattles = 0, stageWins = 0;  // since the last boss

  void walk(const std::vector<int>& maps, const Companion& c) {
    for (int map : maps) {
      if (--encounter > 0) continue;
      // The field's new counter, then the battle start's choice of the map's enemy.
      encounter = veldara::EncounterCount(dice.roll(), 30);
      const int kind = w.tables.MapEnemy[map][int(std::floor(3 * double(dice.roll())))];
      ++battles, ++randomBattles, ++stageBattles;
      if (Fight(h, c, w.enemies, kind, o.random, dice) == Outcome::Won) ++randomWins, ++stageWins;
      if (h.hp < o.restBelow * h.maxHp) h.hp = h.maxHp;  // back to the town or a healing spot
    }
  }
};

}  // namespace

void BuyBombs(Heroine& h, int bossKind) {
  // Extra damage a bomb adds over an attack, per coin; the sold bombs are 1..7.
  while (true) {
    int best = 0;
    double value = 0;
    for (int b = 1; b <= veldara::kShopBombKinds; ++b) {
      const double v = (CommandFactor(b, bossKind) - 1.0) / veldara::ShopPrice(b);
      if (veldara::ShopPrice(b) <= h.coins && v > value) best = b, value = v;
    }
    if (best == 0) return;
    h.coins = int16_t(h.coins - veldara::ShopPrice(best));
    ++h.bombs[size_t(best)];
  }
}

double BossWinRate(const Heroine& h, const Companion& c, const veldara::EnemyTables& e, int kind, const Tactics& t,
                   int runs, unsigned seed) {
  Dice dice(seed);
  int won = 0;
  for (int i = 0; i < runs; ++i) {
    Heroine copy = h;
    copy.hp = copy.maxHp;
    if (Fight(copy, c, e, kind, t, dice) == Outcome::Won) ++won;
  }
  return runs ? double(won) / runs : 0;
}

JourneyResult SimulateJourney(const BuiltWorld& w, const StoryResult& story, const JourneyOptions& o) {
  JourneyResult r;
  for (const StoryEvent& ev : story.path) {
    const TalkRow& row = TalkTable()[ev.row - 1];
    if (row.bossKind >= 0) r.bosses.push_back({row.bossKind, w.enemies.TekiName[row.bossKind]});
  }
  std::vector<double> sums(r.bosses.size() * 8, 0.0);
  std::vector<std::array<double, 10>> bombSums(r.bosses.size(), std::array<double, 10>{});
  double totalBattles = 0;
  long randomBattles = 0, randomWins = 0;
  int finished = 0;
  Dice dice(o.seed);
  for (int run = 0; run < o.runs; ++run) {
    Walker walker{w, o, dice};
    walker.encounter = veldara::EncounterCount(dice.roll(), 20);
    size_t boss = 0;
    bool gaveUp = false;
    for (const StoryEvent& ev : story.path) {
      const TalkRow& row = TalkTable()[ev.row - 1];
      const Companion c = companionAt(ev.before);
      std::vector<int> stretch;
      for (int m : ev.mapsOpened)
        if (w.tables.MapEnemy[m][0] >= 0) stretch.insert(stretch.end(), size_t(o.exploreSteps), m);
      stretch.insert(stretch.end(), ev.mapsWalked.begin(), ev.mapsWalked.end());
      walker.walk(stretch, c);
      if (row.bossKind < 0) continue;
      sums[boss * 8 + 7] += walker.stageBattles ? double(walker.stageWins) / walker.stageBattles : 1.0;
      walker.stageBattles = walker.stageWins = 0;
      int attempts = 0;
      while (true) {
        Heroine& h = walker.h;
        h.hp = h.maxHp;
        BuyBombs(h, row.bossKind);
        if (attempts == 0) {
          BossStage& s = r.bosses[boss];
          s.companion = c;
          double* acc = &sums[boss * 8];
          acc[0] += h.maxHp, acc[1] += h.pow, acc[2] += h.speed, acc[3] += walker.battles, acc[6] += 1;
          for (size_t b = 1; b <= 9; ++b) bombSums[boss][b] += h.bombs[b];
        }
        ++attempts, ++walker.battles;
        if (Fight(h, c, w.enemies, row.bossKind, o.boss, dice) == Outcome::Won) break;
        if (attempts >= 30) { gaveUp = true; break; }
        walker.walk(stretch, c);  // back from the town, fighting the area again on the way
      }
      sums[boss * 8 + 5] += attempts;
      ++boss;
      if (gaveUp) break;
    }
    if (gaveUp) { ++r.unfinished; continue; }
    ++finished;
    totalBattles += walker.battles;
    randomBattles += walker.randomBattles;
    randomWins += walker.randomWins;
  }
  // Average values at each boss, and the boss's win rate at those values with the bombs she
  // buys with the coins a player has then.
  for (size_t i = 0; i < r.bosses.size(); ++i) {
    BossStage& s = r.bosses[i];
    const double* acc = &sums[i * 8];
    const double n = std::max(1.0, acc[6]);  // the runs that got this far
    s.before.maxHp = s.before.hp = int16_t(std::lround(acc[0] / n));
    s.before.pow = int16_t(std::lround(acc[1] / n));
    s.before.speed = int16_t(std::lround(acc[2] / n));
    s.battlesBefore = acc[3] / n;
    s.attempts = acc[5] / n;
    s.randomWinRate = acc[7] / n;
    Heroine bought = s.before;
    bought.coins = 0;
    for (size_t b = 1; b <= 9; ++b) bought.bombs[b] = int16_t(std::lround(bombSums[i][b] / n));
    s.before = bought;
    s.winRate = BossWinRate(bought, s.companion, w.enemies, s.kind, o.boss, 2000, o.seed + 7 * unsigned(i));
  }
  r.battlesToEnding = finished ? totalBattles / finished : 0;
  r.randomWinRate = randomBattles ? double(randomWins) / randomBattles : 0;
  return r;
}

}  // namespace worldcheck
