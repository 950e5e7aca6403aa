// The six cells of the world that follow the story flags: which tile each holds for the
// flags 60 (the screw), 78 (the first doll's book) and 80 (dad travels along). Shared by the
// game, which writes them into the map, and by the world checker, which walks the world at
// every stage of the story.
#pragma once
#include <array>
#include <optional>

namespace veldara {

struct StoryCell {
  int map, x, y;
};

constexpr int kOpenedRock = 44;
constexpr int kOpenPath = 50;
constexpr int kRockWithHole = 131;
constexpr int kBarrier = 133;

// The six cells, in the order they are written.
constexpr std::array<StoryCell, 6> kStoryCells{{{2, 12, 7}, {12, 10, 6}, {15, 10, 5}, {57, 8, 13}, {18, 13, 8}, {48, 14, 3}}};

// The tile of story cell `i` for the flags; nothing where the cell keeps the tile it has
// (the hole on map 2 is only ever closed).
constexpr std::optional<int> StoryCellTile(int i, int screw, int cutter, int raid) {
  // Flag 60 is 0, 1 or 2 in every game the program plays, and the saved game's reader refuses
  // any other value. Were one there all the same, no talk could open the rock, whose rows ask
  // for 0 and 1, and a heroine beyond it could never walk home: such a value opens both cells
  // the flag guards.
  const bool screwKnown = screw >= 0 && screw <= 2;
  switch (i) {
    case 0: return raid == 1 ? std::optional<int>(kBarrier) : std::nullopt;
    case 1: return (cutter != 1 && raid != 0) ? kOpenPath : kBarrier;
    case 2: return raid != 0 ? kOpenPath : kBarrier;
    case 3: return raid != 0 ? kOpenPath : kBarrier;
    case 4: return (screw == 2 || !screwKnown) ? kOpenedRock : kRockWithHole;
    default: return (screw != 0 && screwKnown) ? kBarrier : kOpenPath;
  }
}

}  // namespace veldara
