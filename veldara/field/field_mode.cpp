#include "field/field_mode.h"

#include "battle/battle_rules.h"
#include "battle/battle_start.h"
#include "field/field_drawing.h"
#include "field/hidden_item_search.h"
#include "field/map_edge_scroll.h"
#include "field/talk.h"
#include "field/walking_step.h"
#include "field/warps.h"
#include "shell/input.h"
#include "shell/waits.h"
#include "shell/wide_digits.h"

namespace veldara {
namespace {

// Opens the field menu over the field and hands the game to the menu mode.
void OpenFieldMenu(Game& g) {
  Form1& f = g.form;
  for (int k = 30; k <= 39; ++k) f.Text2(k).show();
  for (int k = 22; k <= 31; ++k) f.Image1(k).hide();
  f.Text2(29).setText("タイプ" + WideDigits(g.WaitType));
  for (int k = 33; k <= 36; ++k) f.Text2(k).hide();
  f.Ap(4).show();
  f.Timer1.setEnabled(false);
  g.MenuCursor = 31;
  f.Image1(31).show();
  g.window.pump();
  // The keys that opened the menu must be let go before it takes input.
  for (;;) {
    const bool esc = KeyPressed(g, Key::Esc);
    const bool enter = KeyPressed(g, Key::Enter);
    const int buttons = StickButtons(g);
    if (!esc && !enter && buttons != 1) break;
    Idle(g);
  }
  f.Timer5.setEnabled(true);
}

// Whether the menu is asked for: Esc or Enter (after a pump when either was pressed), or
// button 1 alone.
bool MenuAsked(Game& g) {
  const bool esc = KeyPressed(g, Key::Esc);
  const bool enter = KeyPressed(g, Key::Enter);
  if (esc || enter) g.window.pump();
  const bool escAgain = KeyPressed(g, Key::Esc);
  const bool enterAgain = KeyPressed(g, Key::Enter);
  const int buttons = StickButtons(g);
  return escAgain || enterAgain || buttons == 1;
}

// The direction asked by the arrows or the stick; with several, up wins, then right, down, left.
int16_t AskedDirection(Game& g) {
  int16_t muki = 0;
  const struct {
    Key key;
    int stick;
    int16_t direction;
  } tests[] = {{Key::Left, 2, 4}, {Key::Down, 6, 3}, {Key::Right, 8, 2}, {Key::Up, 4, 1}};
  for (const auto& t : tests) {
    const bool key = KeyPressed(g, t.key);
    const int stick = StickDirection(g);
    if (key || stick == t.stick) muki = t.direction;
  }
  return muki;
}

}  // namespace

void Timer1_Timer(Game& g) {
  Form1& f = g.form;
  f.Timer1.setEnabled(false);
  g.Muki = 0;
  bool moved = false;

  if (KeyPressed(g, Key::Space)) {
    DarekaIru(g);
    if (g.Mitsuketa != 1) HiddenItemSearch(g);
    if (g.BossSen != 0) return;  // the talk started a boss battle
    ReturnToField(g);
  }

  if (MenuAsked(g)) {
    OpenFieldMenu(g);
    return;
  }

  g.Muki = AskedDirection(g);
  if (g.Muki != 0) {
    const int dx = g.MukiDX[g.Muki], dy = g.MukiDY[g.Muki];
    if (const auto edge = EdgeOfStep(g, dx, dy)) {
      MapEdgeScroll(g, *edge);
      f.Timer1.setEnabled(true);
      return;
    }
    const int tile = g.MapTile[g.MapNo][g.PosX + dx][g.PosY + dy];
    if (g.TileBlock[tile] == 0) {
      moved = true;
      MapScroll(g);
    }
    g.LastMuki = g.Muki;  // she faces the cell she tried, also when it is blocked
  }

  f.Timer1.setEnabled(true);
  if (f.Timer4.Enabled()) {  // the step entered the town
    f.Timer1.setEnabled(false);
    return;
  }
  if (moved) WarpToWarp(g);
  if (g.EncountCnt <= 0) {
    g.EncountCnt = EncounterCount(g.Rnd(), 30);
    SentouStart(g);
  }
}

}  // namespace veldara
