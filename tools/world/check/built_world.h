// The world as the game reads it: the built data files in the game folder, read through the
// game's own readers, plus the tile changes the story makes.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "shell/world_tables.h"

namespace worldcheck {

using Problems = std::vector<std::string>;

// The story flags that change the map or the heroine's way.
struct StoryFlags {
  int screw = 0;    // 60: 0, 1 screw taken, 2 rock opened
  int forest = 0;   // 62: 0, 1 told of the book, 2 quiet forest seen
  int recover = 0;  // 77: boss of the base under construction beaten
  int cutter = 0;   // 78: first doll beaten
  int raid = 0;     // 80: dad travels along
  bool operator==(const StoryFlags&) const = default;
  int index() const { return (((screw * 3 + forest) * 2 + recover) * 2 + cutter) * 2 + raid; }
  static constexpr int kCount = 72;
};

struct BuiltWorld {
  veldara::WorldTables tables;
  veldara::EnemyTables enemies;
  std::vector<int> save;
};

// Reads every data file of `folder` with the game's readers; throws veldara::DataError.
BuiltWorld LoadBuiltWorld(const std::filesystem::path& folder, const std::filesystem::path& save);

// A place on the field.
struct Cell {
  int map = 0, x = 0, y = 0;
  bool operator==(const Cell&) const = default;
  int index() const { return (map * 16 + x) * 15 + y; }
  static Cell fromIndex(int i) { return {i / (16 * 15), i / 15 % 16, i % 15}; }
  static constexpr int kCount = 65 * 16 * 15;
};

// The tile of a cell after the story's map changes for these flags.
int TileAt(const BuiltWorld& w, const StoryFlags& f, int map, int x, int y);
// True when the heroine may step onto the cell (inside the map and not blocked).
bool Walkable(const BuiltWorld& w, const StoryFlags& f, int map, int x, int y);
// "map 12 (10, 6)".
std::string Where(int map, int x, int y);

}  // namespace worldcheck
