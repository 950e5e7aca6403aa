// Fuzzes the readers of the world's data files. The input's first byte chooses one file of
// the shipped world, the rest of the input replaces it, and the reader of that kind of file
// reads it with the others of its kind. Whatever a reader accepts must index the game's tables
// safely; whatever it refuses must be refused with an error that names the file.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "fuzz_world.h"
#include "shell/world_files.h"

namespace {

using namespace veldara;

const struct {
  const char* name;
  void (*read)(const std::filesystem::path&, WorldTables&, EnemyTables&);
} kFiles[] = {
    {"item.dat", [](const auto& f, WorldTables& w, EnemyTables&) { ReadItemFile(f, w); }},
    {"warp.dat", [](const auto& f, WorldTables& w, EnemyTables&) { ReadWarpFile(f, w); }},
    {"map0.dat", [](const auto& f, WorldTables& w, EnemyTables&) { ReadMapFiles(f, w); }},
    {"map37.dat", [](const auto& f, WorldTables& w, EnemyTables&) { ReadMapFiles(f, w); }},
    {"map64.dat", [](const auto& f, WorldTables& w, EnemyTables&) { ReadMapFiles(f, w); }},
    {"mapdata.dat", [](const auto& f, WorldTables& w, EnemyTables&) { ReadTileFile(f, w); }},
    {"enem0.dat", [](const auto& f, WorldTables&, EnemyTables& e) { ReadEnemyFiles(f, e); }},
    {"enem17.dat", [](const auto& f, WorldTables&, EnemyTables& e) { ReadEnemyFiles(f, e); }},
};

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

// What the field uses without a check: found items, warp points, neighbours, enemy kinds, tiles.
void CheckTables(const WorldTables& w) {
  for (int i = 1; i <= kSearchedItems; ++i)
    if (!In(w.HiddenMap[i], 0, kMapCount - 1) || !In(w.HiddenX[i], 1, kMapColumns) ||
        !In(w.HiddenY[i], 1, kMapRows) || !In(w.HiddenItem[i], 1, 9))
      fuzz::Finding("item " + std::to_string(i) + " was accepted outside the maps or the bomb kinds");
  for (int i = 1; i <= kWarpPoints; ++i)
    if (!In(w.WarpMap[i], 0, kMapCount - 1) || !In(w.WarpX[i], 1, kMapColumns) || !In(w.WarpY[i], 1, kMapRows))
      fuzz::Finding("warp point " + std::to_string(i) + " was accepted outside the maps");
  for (int m = 0; m < kMapCount; ++m) {
    for (int n : {w.MapNorth[m], w.MapSouth[m], w.MapWest[m], w.MapEast[m]})
      if (!In(n, 0, kMapCount - 1)) fuzz::Finding("map " + std::to_string(m) + " has a neighbour outside the maps");
    for (int k = 0; k < 3; ++k)
      if (!In(w.MapEnemy[m][k], 0, kEnemyKinds - 1)) fuzz::Finding("map " + std::to_string(m) + ": enemy kind");
    for (int y = 1; y <= kMapRows; ++y)
      for (int x = 1; x <= kMapColumns; ++x)
        if (!In(w.MapTile[m][x][y], 0, kTileKinds - 1)) fuzz::Finding("map " + std::to_string(m) + ": tile kind");
  }
  for (int t = 0; t < kTileKinds; ++t)
    if (!In(w.TileBlock[t], 0, 1) || !In(w.TileSx[t], 0, 13) || !In(w.TileSy[t], 0, 9))
      fuzz::Finding("tile " + std::to_string(t) + " was accepted off the tile sheet or neither open nor blocked");
}

// What a battle needs of an enemy: hit points and speed of 1 or more, no negative power or reward.
void CheckEnemies(const EnemyTables& e) {
  for (int k = 0; k < kEnemyKinds; ++k)
    if (e.TekiMaxHP[k] < 1 || e.TekiSpeed[k] < 1 || e.TekiPow[k] < 0 || e.TekiSpPow[k] < 0 || e.TekiBonus[k] < 0 ||
        e.TekiCoin[k] < 0)
      fuzz::Finding("enemy kind " + std::to_string(k) + " was accepted with a value a battle cannot take");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzWorld world;
  if (size < 1) return 0;
  // The tables as the shipped world fills them, so that only what the reader sets is new.
  static const auto shipped = [] {
    auto tables = std::make_unique<std::pair<WorldTables, EnemyTables>>();
    tables->first.WarpCount = kWarpPoints;
    ReadWorldFiles(world.folder(), tables->first, tables->second);
    return tables;
  }();
  const auto& file = kFiles[data[0] % std::size(kFiles)];
  const std::string name = file.name;
  world.write(name, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  auto w = std::make_unique<WorldTables>(shipped->first);
  auto e = std::make_unique<EnemyTables>(shipped->second);
  try {
    file.read(world.folder(), *w, *e);
    CheckTables(*w);
    CheckEnemies(*e);
  } catch (const DataError& error) {
    if (std::string(error.what()).find(name) == std::string::npos)
      fuzz::Finding("the error does not name " + name + ": " + error.what());
  }
  world.restore(name);
  return 0;
}
