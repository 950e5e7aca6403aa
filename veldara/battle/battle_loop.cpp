#include "battle/battle_loop.h"

#include <cmath>

#include "battle/battle_rules.h"
#include "battle/battle_scene.h"
#include "battle/boss_end.h"
#include "battle/command_menu.h"
#include "battle/enemy_name_lines.h"
#include "battle/enemy_turn.h"
#include "field/field_drawing.h"
#include "shell/closing_wipe.h"
#include "shell/message_window.h"
#include "shell/present.h"
#include "shell/saturate.h"
#include "shell/save_file.h"
#include "shell/vb_dsound.h"
#include "shell/waits.h"
#include "shell/wide_digits.h"

namespace veldara {
namespace {

void Victory(Game& g) {
  const int16_t coin = g.TekiCoin[g.TekiNo];
  const int16_t bonus = g.TekiBonus[g.TekiNo];
  g.TosCoin = AddSat(g.TosCoin, coin);
  g.MsgText = g.TekiName[g.TekiNo] + kBeatenLine;
  TextNotMoving(g);
  EnemyVanish(g);
  g.MsgText = "コインを" + WideDigits(coin) + "枚手に入れた";
  TextNotMoving(g);
  WaitTime(g, 20);
  // One draw: which value grows.
  const int kind = GrowthKind(g.Rnd());
  ApplyGrowth(kind, bonus, g.TosPow, g.TosMaxHP, g.TosSpeed);
  // The line names the whole bonus, also when a cap cut the gain.
  g.MsgText = g.NouryokuName[kind] + WideDigits(bonus) + "ポイント上がった！";
  TextBNotMoving(g);
  HPSousa(g);
  g.SentouKaisu = AddSat(g.SentouKaisu, 1);
  WaitTime(g, 80);
  LeaveBattleView(g);
  if (g.BossSen == 1) BossEnd(g);
  g.form.Timer1.setEnabled(true);
}

void Defeat(Game& g) {
  g.TosHP = 0;
  HPSousa(g);
  g.MsgText = "zuは力尽きた・・・";
  TextNotMoving(g);
  PlaySound(g, Sound::Fall);
  ClosingWipe(g, [](int j) { return (255 - j) * 0x010101; });  // light grey to dark
  WaitTime(g, 300);
  g.MapNo = 0;  // the town entrance
  g.PosX = 11;
  g.PosY = 9;
  g.form.Timer2.setEnabled(false);
  CloseMessageWindow(g);
  ApplyDefeatPenalties(g.TosHP, g.TosPow, g.TosSpeed, g.TosCoin);
  g.BossSen = 0;
  HPSousa(g);
  // A save that fails tells the player and leaves the old save.dat whole; unlike the save of
  // the field menu's quit, the game goes on at the town entrance.
  SaveOrTell(g);
  // The field is not redrawn: the wipe's last picture stays until FieldMode draws the field.
  g.form.Timer1.setEnabled(true);
}

}  // namespace

void EnemyVanish(Game& g) {
  // i is summed in steps of 0.2: its 15th value is 3.8000000000000012 and the next passes 4.
  for (double i = 1; i <= 4; i += 0.2) {
    g.dd.ddClear(0, g.dd.ddColor(0));
    DrawBattleBack(g);
    // Drawn only while the rectangle lies inside the back buffer: from the seventh frame on
    // the stretched enemy reaches past it and the background stands alone.
    g.dd.ddStretchBlt(0, 150, int32_t(std::lround(60 + 10 * i)), 180, int32_t(std::floor(180 * i)),
                      g.Surf[g.TekiPic[g.TekiNo]], 0, 0, 120, 120, 1);
    Present(g);
    Wait(g, 0.01);
  }
}

void Timer2_Timer(Game& g) {
  // One draw on every tick, for whichever gauge grows.
  const float r = g.Rnd();
  if (g.GaugeSide == 1)
    g.TimeGauge[1] = AddSat(g.TimeGauge[1], HeroineGaugeGain(g.TosSpeed, r));
  else
    g.TimeGauge[2] = AddSat(g.TimeGauge[2], EnemyGaugeGain(g.TekiSpeed[g.TekiNo], r));
  g.GaugeSide = int16_t(-g.GaugeSide);

  if (g.TekiHP != 0 && TakeFullGauge(g.TimeGauge[2], g.GaugeMax)) TTurn(g);
  if (BothStand(g.TosHP, g.TekiHP) && TakeFullGauge(g.TimeGauge[1], g.GaugeMax)) {
    OpenCommandMenu(g);
    return;
  }
  if (g.TekiHP < 1) Victory(g);
  if (g.TosHP < 1) Defeat(g);
}

}  // namespace veldara
