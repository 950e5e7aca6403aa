#include "shell/world_files.h"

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
  for (int t = 0; t < kTileKinds; ++t) {
    // The sheet position only places the copy from the tile sheet, and a copy from outside
    // the sheet draws nothing: an unused tile kind may hold any numbers there.
    w.TileBlock[t] = f.number();
    w.TileSx[t] = f.number();
    w.TileSy[t] = f.number();
  }
}

void ReadEnemyFiles(const std::filesystem::path& folder, EnemyTables& e) {
  for (int k = 0; k < kEnemyKinds; ++k) {
    e.TekiPic[k] = int16_t(k + 5);
    DataFile f = openIn(folder, "enem" + std::to_string(k) + ".dat");
    e.TekiName[k] = f.text();
    e.TekiMaxHP[k] = f.number();
    e.TekiPow[k] = f.number();
    e.TekiSpeed[k] = f.number();
    e.TekiBonus[k] = f.number();
    e.TekiCoin[k] = f.number();
    e.TekiSpMsg[k] = f.text();
    e.TekiSpPow[k] = f.number();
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
