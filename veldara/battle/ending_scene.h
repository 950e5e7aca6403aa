// The end of the story: ゾルベク beaten, davi's drink, the roll of the island's monsters, the
// count of battles won, and the end of the program.
#pragma once
#include <array>

#include "shell/game.h"

namespace veldara {

// One monster of the closing roll: its enemy kind and its line.
struct RollEntry {
  int kind;
  const char* description;
};
// The thirteen monsters of the roll, in order; the bosses (kinds 7 to 11) are not shown.
extern const std::array<RollEntry, 13> kMonsterRoll;

// The aftermath of the last boss on map 62: the scene on map 64, the roll, the battles won,
// then the program ends without saving.
[[noreturn]] void EndingScene(Game& g);

}  // namespace veldara
