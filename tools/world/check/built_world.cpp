/*
 * Loads the game folder's world and enemy tables with the game's readers, plus the first 98
 * numbers of the save file, into one BuiltWorld. It then answers per-cell questions under given
 * story flags: TileAt lays the story cells over the map tile, Walkable adds the map bounds and
 * TileBlock on top of TileAt, and Where formats a place for problem lines.
 */
#include "built_world.h"

#include "shell/data_file.h"
#include "field/story_cells.h"
#include "shell/world_files.h"

namespace worldcheck {

BuiltWorld LoadBuiltWorld(const std::filesystem::path& folder, const std::filesystem::path& savePath) {
  BuiltWorld w;
  w.tables.WarpCount = veldara::kWarpPoints;
  veldara::ReadWorldFiles(folder, w.tables, w.enemies);
  veldara::DataFile save = veldara::DataFile::open(savePath, "save.dat");
  for (int i = 0; i < 98; ++i) w.save.push_back(save.number());
  return w;
}

int TileAt(const BuiltWorld& w, const StoryFlags& f, int map, int x, int y) {
  // The six cells the story changes, as the game derives them from the flags.
  for (size_t i = 0; i < veldara::kStoryCells.size(); ++i) {
    const veldara::StoryCell& c = veldara::kStoryCells[i];
    if (c.map != map || c.x != x || c.y != y) continue;
    // A story cell for which StoryCellTile gives no tile under these flags falls through to the
    // map's own tile.
    if (const auto tile = veldara::StoryCellTile(int(i), f.screw, f.cutter, f.raid)) return *tile;
  }
  return w.tables.MapTile[map][x][y];
}

bool Walkable(const BuiltWorld& w, const StoryFlags& f, int map, int x, int y) {
  // Only columns 1..15 and rows 1..14 can be walked; anything outside them, including negative
  // neighbours, is blocked without touching the tables.
  if (x < 1 || x > 15 || y < 1 || y > 14) return false;
  return w.tables.TileBlock[TileAt(w, f, map, x, y)] == 0;
}

std::string Where(int map, int x, int y) {
  return "map " + std::to_string(map) + " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace worldcheck
