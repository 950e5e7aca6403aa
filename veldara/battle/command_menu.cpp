#include "battle/command_menu.h"

#include "battle/battle_rules.h"
#include "battle/heroine_turn.h"
#include "shell/input.h"
#include "shell/waits.h"

namespace veldara {
namespace {

// Moves the cursor to the next shown line (step +1 down, -1 up, wrapping at both ends), then
// waits for the arrow key to be let go; a held stick moves it again next tick.
void MoveCommandCursor(Game& g, int step, Key arrow) {
  Form1& f = g.form;
  f.Image1(g.MenuCursor).hide();
  // "攻撃" is always shown, so the search ends within one round of the eleven lines.
  do {
    g.MenuCursor = int16_t((g.MenuCursor + step + kCmdEscape + 1) % (kCmdEscape + 1));
  } while (!f.Text2(g.MenuCursor).visible());
  f.Image1(g.MenuCursor).show();
  Wait(g, 0.05);
  while (KeyPressed(g, arrow)) Idle(g);
}

}  // namespace

void OpenCommandMenu(Game& g) {
  Form1& f = g.form;
  // Presses made while the gauges ran are read and dropped, so they do not act in the menu.
  const bool up = KeyPressed(g, Key::Up);
  const bool down = KeyPressed(g, Key::Down);
  const bool space = KeyPressed(g, Key::Space);
  if (up || down || space) g.window.pump();
  f.Timer2.setEnabled(false);
  f.Timer3.setEnabled(true);
  f.Ap(2).show();
  for (int k = kCmdAttack; k <= kCmdEscape; ++k) {
    const bool bombNotHeld = k >= 1 && k <= kBombKinds && g.BombNum[k] == 0;
    f.Text2(k).setVisible(!bombNotHeld);
    f.Image1(k).hide();
  }
  if (g.BossSen == 1) f.Text2(kCmdEscape).hide();
  g.MenuCursor = kCmdAttack;
  f.Image1(kCmdAttack).show();
  g.window.pump();
}

void Timer3_Timer(Game& g) {
  Form1& f = g.form;
  g.window.pump();
  if (DirectionAsked(g, Key::Down, 6)) MoveCommandCursor(g, +1, Key::Down);
  if (DirectionAsked(g, Key::Up, 4)) MoveCommandCursor(g, -1, Key::Up);
  if (!ConfirmPressed(g)) return;
  f.Timer3.setEnabled(false);
  f.Ap(2).hide();
  for (int k = kCmdAttack; k <= kCmdEscape; ++k) {
    f.Text2(k).hide();
    f.Image1(k).hide();
  }
  g.SentouCmd = g.MenuCursor;
  g.window.pump();
  Mturn(g);
}

}  // namespace veldara
