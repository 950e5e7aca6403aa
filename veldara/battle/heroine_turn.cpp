#include "battle/heroine_turn.h"

#include <array>

#include "battle/battle_rules.h"
#include "battle/battle_scene.h"
#include "battle/command_animation.h"
#include "battle/companion.h"
#include "field/field_drawing.h"
#include "shell/message_window.h"
#include "shell/present.h"
#include "shell/saturate.h"
#include "shell/waits.h"
#include "shell/wide_digits.h"

namespace veldara {
namespace {

// The line of each command, fixed texts that are not built from the menu's lines.
constexpr std::array<const char*, kCmdEscape + 1> kActionLines = {
    "zuの攻撃！",
    "zuはミニマムボムを投げつけた！",
    "zuはライトボムを投げつけた！",
    "zuはトリプルボムを投げつけた！",
    "zuはウインドボムを投げつけた！",
    "zuはロケットボムを投げつけた！",
    "zuはエネッセボムを投げつけた！",
    "zuはニプトボムを投げつけた！",
    "zuはドライバボムを投げつけた！",
    "zuはdaviボムを投げつけた！",
    "zuは逃げ出した！",
};

void Escape(Game& g) {
  g.form.Timer2.setEnabled(false);
  g.MsgText = kActionLines[kCmdEscape];
  TextNotMoving(g);
  EscapeShrink(g);
  HPSousa(g);
  LeaveBattleView(g);
  g.form.Timer1.setEnabled(true);
}

}  // namespace

void EscapeShrink(Game& g) {
  // z is lowered by 0.1 in double precision: its tenth value is 0.10000000000000014 and the
  // next falls below 0.1.
  for (double z = 1; z >= 0.1; z -= 0.1) {
    g.dd.ddClear(0, g.dd.ddColor(0));
    DrawBattleBack(g);
    DrawEnemyAt(g, 0, z);
    Present(g);
    Wait(g, 0.01);
  }
}

void HitEnemy(Game& g) {
  // The line names the whole hit, also when it is more than the enemy has left.
  g.MsgText = g.TekiName[g.TekiNo] + "に" + WideDigits(g.Damage) + "ポイントのダメージをあたえた！";
  TextBNotMoving(g);
  g.TekiHP = HpAfterBlow(g.TekiHP, g.Damage);
}

void Mturn(Game& g) {
  const int command = g.SentouCmd;
  if (command == kCmdEscape) {
    Escape(g);
    return;
  }
  if (command >= 1 && command <= kBombKinds) g.BombNum[command] = AddSat(g.BombNum[command], -1);
  g.MsgText = kActionLines[size_t(command)];
  TextNotMoving(g);
  CommandAnimation(g, command);
  // Two draws, in this order: the hit's roll, then its addend.
  const float r1 = g.Rnd();
  const float r2 = g.Rnd();
  g.Damage = HeroineHit(command, g.TosPow, g.TekiNo, r1, r2);
  HitEnemy(g);
  WaitTime(g, 50);
  CompanionTurn(g);
  g.form.Timer2.setEnabled(true);
}

}  // namespace veldara
