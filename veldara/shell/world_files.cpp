#include "shell/world_files.h"

#include <cstdint>
#include <string>

namespace veldara {
namespace {

DataFile openIn(const std::filesystem::path& folder, const std::string& name) {
  return DataFile::open(folder / name, name);
}

}  // namespace

void ReadItemFile(const std::filesystem::path& folder, WorldTables& w) {
  DataFile f = openIn(folder, "item.dat");
  for (int i = 1; i <= kSearchedItems; ++i) {
    w.HiddenMap[i] = f.number(0, kMapCount - 1, "map");
    w.HiddenX[i] = f.number(1, kMapColumns, "column");
    w.HiddenY[i] = f.number(1, kMapRows, "row");
    w.HiddenItem[i] = f.number(1, 9, "bomb kind");
  }
  // The records after them are read and kept but never searched: any numbers will do.
  for (int i = kSearchedItems + 1; i <= kHiddenItems; ++i) {
    w.HiddenMap[i] = f.number();
    w.HiddenX[i] = f.number();
    w.HiddenY[i] = f.number();
    w.HiddenItem[i] = f.number();
  }
}

void ReadWarpFile(const std::filesystem::path& folder, WorldTables& w) {
  DataFile f = openIn(folder, "warp.dat");
  for (int i = 1; i <= w.WarpCount; ++i) {
    w.WarpMap[i] = f.number(0, kMapCount - 1, "map");
    w.WarpX[i] = f.number(1, kMapColumns, "column");
    w.WarpY[i] = f.number(1, kMapRows, "row");
  }
}

void ReadMapFiles(const std::filesystem::path& folder, WorldTables& w) {
  for (int m = 0; m < kMapCount; ++m) {
    DataFile f = openIn(folder, "map" + std::to_string(m) + ".dat");
    w.MapNorth[m] = f.number(0, kMapCount - 1, "north neighbour map");
    w.MapSouth[m] = f.number(0, kMapCount - 1, "south neighbour map");
    w.MapWest[m] = f.number(0, kMapCount - 1, "west neighbour map");
    w.MapEast[m] = f.number(0, kMapCount - 1, "east neighbour map");
    for (int k = 0; k < 3; ++k) w.MapEnemy[m][k] = f.number(0, kEnemyKinds - 1, "enemy kind");
    for (int y = 1; y <= kMapRows; ++y)
      for (int x = 1; x <= kMapColumns; ++x)
        w.MapTile[m][x][y] = int16_t(f.number(100, 100 + kTileKinds - 1, "cell (tile + 100)") - 100);
  }
}

void ReadTileFile(const std::filesystem::path& folder, WorldTables& w) {
  DataFile f = openIn(folder, "mapdata.dat");
  // Every record is held to its ranges, so that a value too many or too few shows at once
  // instead of shifting the records after it.
  for (int t = 0; t < kTileKinds; ++t) {
    w.TileBlock[t] = f.number(0, 1, "blocked flag");
    w.TileSx[t] = f.number(0, kSheetColumns - 1, "tile sheet column");
    w.TileSy[t] = f.number(0, kSheetRows - 1, "tile sheet row");
  }
}

void ReadEnemyFiles(const std::filesystem::path& folder, EnemyTables& e) {
  // The ranges in which a battle works: an enemy of speed 0 may never act, a blow of negative
  // power heals the heroine past her maximum, and a negative reward takes from her.
  for (int k = 0; k < kEnemyKinds; ++k) {
    e.TekiPic[k] = int16_t(k + 5);
    DataFile f = openIn(folder, "enem" + std::to_string(k) + ".dat");
    e.TekiName[k] = f.text();
    e.TekiMaxHP[k] = f.number(1, INT16_MAX, "hit points");
    e.TekiPow[k] = f.number(0, INT16_MAX, "power");
    e.TekiSpeed[k] = f.number(1, INT16_MAX, "speed");
    e.TekiBonus[k] = f.number(0, INT16_MAX, "bonus");
    e.TekiCoin[k] = f.number(0, INT16_MAX, "coins");
    e.TekiSpMsg[k] = f.text();
    e.TekiSpPow[k] = f.number(0, INT16_MAX, "special power");
  }
  // The last three kinds use the surfaces made from the last three stored pictures.
  e.TekiPic[15] = 30;
  e.TekiPic[16] = 31;
  e.TekiPic[17] = 32;
}

void ReadWorldFiles(const std::filesystem::path& folder, WorldTables& world, EnemyTables& enemies) {
  ReadItemFile(folder, world);
  ReadWarpFile(folder, world);
  ReadMapFiles(folder, world);
  ReadTileFile(folder, world);
  ReadEnemyFiles(folder, enemies);
}

}  // namespace veldara
