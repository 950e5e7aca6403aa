// The world and enemy tables, filled at start-up from the data files and never written back.
#pragma once
#include <cstdint>
#include <string>

namespace veldara {

constexpr int kMapCount = 65;        // maps 0..64
constexpr int kMapColumns = 15;      // columns 1..15
constexpr int kMapRows = 14;         // rows 1..14
constexpr int kTileKinds = 134;      // tiles 0..133
constexpr int kSheetColumns = 14;    // the tile sheet's columns 0..13 ...
constexpr int kSheetRows = 10;       // ... and rows 0..9
constexpr int kEnemyKinds = 18;      // enemy kinds 0..17
constexpr int kWarpPoints = 68;      // warp points 1..68, paired (1,2), (3,4) ...
constexpr int kHiddenItems = 48;     // item records 1..48
constexpr int kSearchedItems = 40;   // records 1..40 can be found

struct WorldTables {
  int16_t MapTile[101][17][16] = {};  // (map, column, row): tile number
  int16_t MapNorth[101] = {};
  int16_t MapSouth[101] = {};
  int16_t MapWest[101] = {};
  int16_t MapEast[101] = {};
  int16_t MapEnemy[101][4] = {};  // three enemy kinds per map in slots 0..2
  int16_t TileBlock[141] = {};    // 0 walkable, 1 blocked
  int16_t TileSx[141] = {};       // tile sheet column of the tile's picture
  int16_t TileSy[141] = {};       // tile sheet row
  int16_t WarpMap[101] = {};
  int16_t WarpX[101] = {};
  int16_t WarpY[101] = {};
  int16_t WarpCount = 0;
  int16_t HiddenMap[81] = {};
  int16_t HiddenX[81] = {};
  int16_t HiddenY[81] = {};
  int16_t HiddenItem[81] = {};  // bomb kind 1..9
};

struct EnemyTables {
  std::string TekiName[31];
  int16_t TekiMaxHP[31] = {};
  int16_t TekiPow[31] = {};
  int16_t TekiSpeed[31] = {};
  int16_t TekiBonus[31] = {};
  int16_t TekiCoin[31] = {};
  std::string TekiSpMsg[31];
  int16_t TekiSpPow[31] = {};
  int16_t TekiPic[21] = {};  // drawing surface of the kind's picture
};

}  // namespace veldara
