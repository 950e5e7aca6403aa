#include "field/town.h"

#include "field/field_drawing.h"
#include "field/shop.h"
#include "shell/input.h"
#include "shell/message_window.h"
#include "shell/present.h"
#include "shell/vb_dsound.h"
#include "shell/waits.h"

namespace veldara {
namespace {

constexpr int kTownPicture = 24;

// Every field cell holds tile 0, and the town's picture stands over the top left.
void DrawTownView(Game& g) {
  g.dd.ddClear(0, g.dd.ddColor(0));
  for (int y = 1; y <= kMapRows; ++y)
    for (int x = 1; x <= kMapColumns; ++x) DrawTile(g, 0, CellX(x), CellY(y));
  g.dd.ddSafeBltFast(0, 0, 0, 360, 300, g.ScreenW, g.ScreenH, g.Surf[kTownPicture], 0, 0, 0, 0, -1);
  Present(g);
}

// Moves the cursor one line (step +1 up, -1 down), wrapping at both ends; no release wait.
void MoveTownCursor(Game& g, int step) {
  g.form.Image1(g.MenuCursor).hide();
  g.MenuCursor = int16_t(g.MenuCursor + step);
  if (g.MenuCursor > kTownRestCursor) g.MenuCursor = kTownBottomCursor;
  if (g.MenuCursor < kTownBottomCursor) g.MenuCursor = kTownRestCursor;
  g.form.Image1(g.MenuCursor).show();
  Wait(g, 0.05);
}

void Rest(Game& g) {
  g.MsgText = "zuは家で休んだ・・・";
  TextMoving(g);
  PlaySound(g, Sound::Heal);
  g.MsgText = "体力が回復した！";
  TextMoving(g);
  g.TosHP = g.TosMaxHP;
  HPSousa(g);
}

void HearRumour(Game& g) {
  const int i = int(11.0 * g.Rnd());
  g.MsgText = g.Jouhou[i];
  TextMoving(g);
}

// Closes the town and gives the field back, the heroine still on the entrance cell.
void LeaveTown(Game& g) {
  Form1& f = g.form;
  f.Timer4.setEnabled(false);
  f.Ap(3).hide();
  f.Ap(1).hide();
  f.Ap(3).Refresh();
  f.Ap(1).Refresh();
  for (int k = 12; k <= 21; ++k) {
    f.Text2(k).hide();
    f.Image1(k).hide();
  }
  for (int k = 22; k <= 28; ++k) f.Text2(k).hide();
  g.window.pump();
  RedrawField(g);
  if (ConfirmPressed(g)) g.window.pump();
  f.Timer1.setEnabled(true);
}

}  // namespace

void HomeTown(Game& g) {
  Form1& f = g.form;
  f.Timer1.setEnabled(false);
  f.Ap(3).show();
  f.Ap(1).show();
  // "家で休む", Text2(11), is never hidden: it shows whenever the town menu does.
  for (int k = 12; k <= 21; ++k) {
    f.Text2(k).show();
    f.Image1(k).hide();
  }
  for (int k = 22; k <= 28; ++k) f.Text2(k).show();
  g.MenuCursor = kTownRestCursor;
  f.Image1(kTownRestCursor).show();
  g.window.pump();
  f.Timer4.setEnabled(true);
  DrawTownView(g);
}

void Timer4_Timer(Game& g) {
  g.window.pump();
  // Each test reads its key and the stick; Up and Down together move up and back down.
  const bool up = KeyPressed(g, Key::Up);
  if (up || StickDirection(g) == 4) MoveTownCursor(g, +1);
  const bool down = KeyPressed(g, Key::Down);
  if (down || StickDirection(g) == 6) MoveTownCursor(g, -1);
  // Only Space or button 1 acts: the town has no cancel key.
  if (!ConfirmPressed(g)) return;
  g.window.pump();
  switch (g.MenuCursor) {
    case kTownRestCursor: Rest(g); break;
    case kTownRumourCursor: HearRumour(g); break;
    case kTownLeaveCursor: LeaveTown(g); break;
    default: BuyBomb(g, kTownLeaveCursor - g.MenuCursor); break;
  }
}

}  // namespace veldara
