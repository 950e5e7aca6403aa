// A player's journey through the story, simulated: she walks the story path, exploring each
// map the first time the path enters it, meets the random battles of the maps she walks, rests when hurt, buys bombs
// before each boss and fights it, and after a defeat goes through the area again and retries.
#pragma once
#include <string>
#include <vector>

#include "battle_sim.h"
#include "built_world.h"
#include "story_search.h"

namespace worldcheck {

struct JourneyOptions {
  int runs = 200;
  int exploreSteps = 40;   // steps spent exploring a map the first time the path enters it
  double restBelow = 0.6;  // she rests when her HP falls below this share
  Tactics random{0.25, 0.35, false};
  Tactics boss{0.25, 0.0, true};
  unsigned seed = 12345;
};

// What the journey looks like when the heroine first reaches a boss.
struct BossStage {
  int kind = 0;
  std::string name;
  Heroine before;          // average values when she first faces the boss (bombs bought)
  Companion companion;
  double battlesBefore = 0;  // average battles fought so far
  double winRate = 0;        // of the boss at those values
  double attempts = 0;       // average boss battles until won
  double randomWinRate = 0;  // share of the random battles won on the way to this boss
};

struct JourneyResult {
  std::vector<BossStage> bosses;
  double battlesToEnding = 0;  // average battles of every kind up to the last boss won
  double randomWinRate = 0;    // share of random battles won
  int unfinished = 0;          // runs that gave up before the end
};

// Runs the journey over the story path of `story`.
JourneyResult SimulateJourney(const BuiltWorld& w, const StoryResult& story, const JourneyOptions& o);
// Buys bombs for a boss with all her coins, best value first.
void BuyBombs(Heroine& h, int bossKind);
// Share of wins of `runs` fights of a boss, starting from `h` at full HP each time.
double BossWinRate(const Heroine& h, const Companion& c, const veldara::EnemyTables& e, int kind, const Tactics& t,
                   int runs, unsigned seed);

}  // namespace worldcheck
