#include "battle/enemy_turn.h"

#include <cmath>

#include "battle/battle_rules.h"
#include "battle/battle_scene.h"
#include "battle/enemy_name_lines.h"
#include "shell/input.h"
#include "shell/message_window.h"
#include "shell/present.h"
#include "shell/vb_dsound.h"
#include "shell/waits.h"
#include "shell/wide_digits.h"

namespace veldara {
namespace {

constexpr int kNormalAttack = 0;
constexpr int kSpecialAttack = 1;
constexpr int kReflected = 2;
constexpr int kLeftArrow = 0;
constexpr int kRightArrow = 1;

// WorkCanvas made the plain battle scene again, and the back buffer cleared, before each
// frame of the zooms and the shake.
void RebuildWorkCanvas(Game& g) {
  const int32_t canvas = g.Surf[kWorkCanvas];
  g.dd.ddClear(canvas, g.dd.ddColor(0));
  g.dd.ddSafeBltFast(canvas, 0, 0, 460, 300, g.ScreenW, g.ScreenH, g.Surf[kBattleBack], 0, 0, 0, 0, -1);
  DrawEnemyAt(g, canvas, 1.5);
  g.dd.ddClear(0, g.dd.ddColor(0));
  g.ZoomRate = 1.5;
}

// One frame of the zooms: the rectangle of WorkCanvas for step i (2..14), centred on
// (225, 197), stretched onto (0, 0, 450, 450) and presented.
void ZoomFrame(Game& g, int i) {
  RebuildWorkCanvas(g);
  g.dd.ddStretchBlt(0, 0, 0, 450, 450, g.Surf[kWorkCanvas], 14 * i, 14 * i - 14, 450 - 28 * i, 422 - 28 * i, 1);
  Present(g);
}

void SetArrow(Game& g, int arrow, bool shown) {
  g.form.Picture1(arrow).setVisible(shown);
  g.form.Picture1(arrow).Refresh();
}

// The frame's reading of the dodge keys: Right moves the cursor down, Left up, both cancel.
void ReadDodgeKeys(Game& g) {
  if (DirectionAsked(g, Key::Right, 8)) g.KaihiPos = int16_t(g.KaihiPos - 1);
  if (DirectionAsked(g, Key::Left, 2)) g.KaihiPos = int16_t(g.KaihiPos + 1);
}

}  // namespace

void AttackZoomIn(Game& g) {
  for (int i = 2; i <= 14; i += 2) {
    ZoomFrame(g, i);
    const double presented = g.host.now();
    ReadDodgeKeys(g);
    // The arrows point towards the goal; on the goal they keep what they showed.
    if (g.KaihiGoal > g.KaihiPos) {
      SetArrow(g, kLeftArrow, true);
      SetArrow(g, kRightArrow, false);
    }
    if (g.KaihiGoal < g.KaihiPos) {
      SetArrow(g, kRightArrow, true);
      SetArrow(g, kLeftArrow, false);
    }
    g.window.pump();
    WaitFrom(g, presented, 0.01);
  }
}

void HitShake(Game& g, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    for (int x : {0, 20}) {
      RebuildWorkCanvas(g);
      g.dd.ddStretchBlt(0, x, 0, 440, 450, g.Surf[kWorkCanvas], 196, 182, 48, 30, 1);
      Present(g);
      Wait(g, 0.01);
    }
  }
}

void AttackZoomOut(Game& g) {
  for (int i = 14; i >= 2; i -= 2) {
    ZoomFrame(g, i);
    Wait(g, 0.01);
  }
}

void TTurn(Game& g) {
  Form1& f = g.form;
  // Draw 1: the dodge goal 0..19; the cursor starts at 10.
  g.KaihiGoal = int16_t(std::floor(20 * double(g.Rnd())));
  g.KaihiPos = 10;
  f.Picture1(kLeftArrow).setVisible(g.KaihiGoal > g.KaihiPos);
  f.Picture1(kRightArrow).setVisible(g.KaihiGoal < g.KaihiPos);
  f.Picture1(kRightArrow).Refresh();
  f.Picture1(kLeftArrow).Refresh();
  g.window.pump();

  // Draw 2: one attack in five is the special one.
  g.TekiAtkState = kNormalAttack;
  g.MsgText = g.TekiName[g.TekiNo] + kAttacksLine;
  if (double(g.Rnd()) > 0.8) {
    g.TekiAtkState = kSpecialAttack;
    g.MsgText = g.TekiSpMsg[g.TekiNo];
  }
  TextNotMoving(g);

  AttackZoomIn(g);
  // Only a normal attack can be turned back.
  if (g.KaihiPos == g.KaihiGoal && g.TekiAtkState == kNormalAttack) g.TekiAtkState = kReflected;
  f.Picture1(kRightArrow).hide();
  f.Picture1(kLeftArrow).hide();
  f.Picture1(kRightArrow).Refresh();
  f.Picture1(kLeftArrow).Refresh();
  g.window.pump();

  if (g.TekiAtkState == kReflected) {
    g.Damage = 0;
  } else {
    const bool special = g.TekiAtkState == kSpecialAttack;
    PlaySound(g, Sound::Blow);
    HitShake(g, special ? 4 : 2);
    // Draws 3 and 4, in this order: the blow's roll, then its addend.
    const float r1 = g.Rnd();
    const float r2 = g.Rnd();
    // The numbing weakens normal blows only.
    g.Damage = special ? EnemyBlow(g.TekiSpPow[g.TekiNo], r1, r2, false)
                       : EnemyBlow(g.TekiPow[g.TekiNo], r1, r2, g.ShibireFlag == 1);
  }

  g.MsgText = "zuは" + WideDigits(g.Damage) + "ポイントのダメージをうけた！";
  if (g.TekiAtkState == kReflected) {
    g.MsgText = "zuは攻撃をはねかえした！";
    PlaySound(g, Sound::Reflect);
  }
  TextBNotMoving(g);
  g.TosHP = HpAfterBlow(g.TosHP, g.Damage);
  HPSousa(g);
  AttackZoomOut(g);
  SentouH(g);
}

}  // namespace veldara
