#include "built_world.h"

#include "shell/data_file.h"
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
  if (map == 2 && x == 12 && y == 7 && f.raid == 1) return 133;
  if (map == 12 && x == 10 && y == 6) return (f.cutter != 1 && f.raid != 0) ? 50 : 133;
  if (map == 15 && x == 10 && y == 5) return f.raid != 0 ? 50 : 133;
  if (map == 57 && x == 8 && y == 13) return f.raid != 0 ? 50 : 133;
  if (map == 18 && x == 13 && y == 8) return f.screw == 2 ? 44 : 131;
  if (map == 48 && x == 14 && y == 3) return f.screw != 0 ? 133 : 50;
  return w.tables.MapTile[map][x][y];
}

bool Walkable(const BuiltWorld& w, const StoryFlags& f, int map, int x, int y) {
  if (x < 1 || x > 15 || y < 1 || y > 14) return false;
  return w.tables.TileBlock[TileAt(w, f, map, x, y)] == 0;
}

std::string Where(int map, int x, int y) {
  return "map " + std::to_string(map) + " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace worldcheck
