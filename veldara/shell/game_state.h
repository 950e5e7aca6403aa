// Everything the game knows: the heroine, her place, the story flags, the world and enemy
// tables, the battle under way, the interface values and the media handles. Numbers are
// 16-bit signed unless said otherwise; tables keep their fixed bounds.
#pragma once
#include <cstdint>
#include <string>

#include "shell/world_tables.h"

namespace veldara {

struct GameState : WorldTables, EnemyTables {
  // The heroine.
  int16_t TosHP = 0;
  int16_t TosMaxHP = 0;
  int16_t TosPow = 0;
  int16_t TosSpeed = 0;
  int16_t TosCoin = 0;
  int16_t SentouKaisu = 0;  // battles won
  int16_t BombNum[11] = {};  // bombs held of kinds 1..9

  // Her place and movement.
  int16_t MapNo = 0;
  int16_t PosX = 0;
  int16_t PosY = 0;
  int16_t Muki = 0;      // direction asked this tick: 0 none, 1 up, 2 right, 3 down, 4 left
  int16_t LastMuki = 0;  // her facing, 1..4
  int16_t Ashi = 0;      // walking frame, +1 or -1
  int16_t MukiDX[5] = {};
  int16_t MukiDY[5] = {};
  int16_t EncountCnt = 0;  // steps left before the next random battle
  int16_t WaitType = 0;    // walking speed 0..3
  int16_t ScrollBuf[17][16] = {};  // (column, row) tiles of a scroll to the next map
  int16_t ScrollStep = 0;

  // The story flags 1..80.
  int16_t IventFlag[81] = {};

  // The eleven town rumours and the names of the three growing values.
  std::string Jouhou[11];
  std::string NouryokuName[4];

  // The battle under way.
  int16_t TekiNo = 0;
  int16_t TekiHP = 0;
  int16_t TimeGauge[3] = {};
  int16_t GaugeMax = 0;
  int16_t GaugeSide = 0;
  int16_t SentouCmd = 0;
  int16_t Damage = 0;
  int16_t ShibireFlag = 0;
  int16_t BossSen = 0;
  int16_t TekiAtkState = 0;
  int16_t KaihiPos = 0;
  int16_t KaihiGoal = 0;
  double ZoomRate = 0;

  // The interface.
  std::string MsgText;
  int16_t MenuCursor = 0;
  int16_t Mitsuketa = 0;
  int16_t NoSave = 0;

  // Media handles and the screen size.
  int32_t Surf[46] = {};
  int32_t SoundBuf[22] = {};
  int32_t DsHandle = 0;
  int32_t ScreenW = 0;
  int32_t ScreenH = 0;
};

// Story flags by name.
enum Flag : int {
  ScrewFlag = 60,
  ForestFlag = 62,
  OverheardFlag = 69,
  BookSpare = 71,
  BookBubbliCall = 72,
  BookBombSteal = 73,
  BookNam = 74,
  BookLevelUp = 75,
  BookDestruction = 76,
  BookRecover = 77,
  BookEnergyCutter = 78,
  BookTimeStop = 79,
  RaidJoined = 80,
};

}  // namespace veldara
