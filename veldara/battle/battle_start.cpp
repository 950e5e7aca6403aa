#include "battle/battle_start.h"

#include <cmath>

#include "battle/battle_rules.h"
#include "battle/battle_scene.h"
#include "battle/enemy_name_lines.h"
#include "field/field_drawing.h"
#include "shell/message_window.h"
#include "shell/present.h"
#include "shell/waits.h"

namespace veldara {
namespace {

// The copies of the field into the 460-wide WorkCanvas are clipped as if it were 640 wide,
// so the tiles of column 15 are refused and that strip keeps what the canvas held before.
constexpr int32_t kFieldCopyClip = 640;

// The field as it stands, drawn into WorkCanvas: the tiles, then the heroine facing Muki
// (none when no direction was asked this tick).
void CopyFieldToWorkCanvas(Game& g) {
  const int32_t canvas = g.Surf[kWorkCanvas];
  for (int y = 1; y <= kMapRows; ++y)
    for (int x = 1; x <= kMapColumns; ++x)
      DrawTileOn(g, canvas, kFieldCopyClip, g.MapTile[g.MapNo][x][y], CellX(x), CellY(y));
  DrawHeroineOn(g, canvas, kFieldCopyClip, CellX(g.PosX), CellY(g.PosY), g.Muki);
}

enum class BattleKind { Random, Boss };

// Both starts: they differ in the boss flag, the choice of the enemy and the opening line.
void StartBattle(Game& g, BattleKind kind) {
  Form1& f = g.form;
  g.window.pump();
  g.BossSen = kind == BattleKind::Boss ? 1 : 0;
  g.GaugeSide = 1;
  g.ShibireFlag = 0;
  f.Timer1.setEnabled(false);
  // One draw, in random battles only: the map's enemy slot 0, 1 or 2.
  if (kind == BattleKind::Random) g.TekiNo = g.MapEnemy[g.MapNo][int(std::floor(3 * double(g.Rnd())))];
  g.GaugeMax = GaugeThreshold(g.TekiSpeed[g.TekiNo], g.TosSpeed);
  CopyFieldToWorkCanvas(g);
  FieldZoomIn(g);
  g.dd.ddClear(0, g.dd.ddColor(0));
  Present(g);
  f.Ap(1).show();
  f.Ap(1).Refresh();
  g.dd.ddSafeBltFast(0, 0, 0, 460, 300, g.ScreenW, g.ScreenH, g.Surf[kBattleBack], 0, 0, 0, 0, -1);
  Present(g);
  g.MsgText = g.TekiName[g.TekiNo] + (kind == BattleKind::Boss ? kChallengeLine : kAppearsLine);
  TextNotMoving(g);
  BattleOpening(g);
  f.Timer2.setEnabled(true);
  g.TimeGauge[1] = 0;
  g.TimeGauge[2] = 0;
  g.TekiHP = g.TekiMaxHP[g.TekiNo];
}

}  // namespace

void FieldZoomIn(Game& g) {
  for (int i = 2; i <= 14; i += 2) {
    g.dd.ddClear(0, g.dd.ddColor(0));
    g.dd.ddStretchBlt(0, 0, 0, 450, 450, g.Surf[kWorkCanvas], 14 * i, 14 * i, 450 - 28 * i, 450 - 28 * i, 1);
    Present(g);
  }
}

void BattleOpening(Game& g) {
  for (int i = 0; i <= 120; i += 20) {
    g.dd.ddClear(0, g.dd.ddColor(0));
    g.dd.ddStretchBlt(0, 0, 0, 460, 300, g.Surf[kBattleBack], 0, 120 - i, 460, 60 + 2 * i, 1);
    g.ZoomRate = i / 80.0;
    Kakudai(g);
    Present(g);
    Wait(g, 0.01);
  }
}

void SentouStart(Game& g) { StartBattle(g, BattleKind::Random); }

void BossSenStart(Game& g) { StartBattle(g, BattleKind::Boss); }

}  // namespace veldara
