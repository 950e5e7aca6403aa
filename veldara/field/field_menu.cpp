#include "field/field_menu.h"

#include "field/about.h"
#include "field/field_drawing.h"
#include "field/hidden_item_search.h"
#include "field/inventory.h"
#include "field/talk.h"
#include "shell/input.h"
#include "shell/message_window.h"
#include "shell/shutdown.h"
#include "shell/waits.h"

namespace veldara {
namespace {

// Moves the cursor to the next shown line (step -1 down, +1 up), wrapping at both ends,
// then waits for the arrow key to be let go; a held stick moves it again next tick.
void MoveMenuCursor(Game& g, int step, Key arrow) {
  Form1& f = g.form;
  f.Image1(g.MenuCursor).hide();
  // At most one round of the ten lines: the menu always shows some.
  for (int tries = 0; tries < 10; ++tries) {
    g.MenuCursor = int16_t(g.MenuCursor + step);
    if (g.MenuCursor < kMenuSaveCursor) g.MenuCursor = kMenuTalkCursor;
    if (g.MenuCursor > kMenuTalkCursor) g.MenuCursor = kMenuSaveCursor;
    if (f.Text2(g.MenuCursor + 8).visible()) break;
  }
  f.Image1(g.MenuCursor).show();
  Wait(g, 0.05);
  while (KeyPressed(g, arrow)) Idle(g);
}

// Closes the message window after a command; its pump shows the field again.
void CloseMessage(Game& g) {
  CloseMessageWindow(g);
  g.window.pump();
}

// Redraws the field and the heroine as they stand, and shows them.
void ShowField(Game& g) {
  RedrawField(g);
  g.window.pump();
}

// "話す": whoever stands in front answers, or a line says nobody does. False when the talk
// started a boss battle, which now runs instead of the field.
bool Talk(Game& g) {
  DarekaIru(g);
  if (g.Mitsuketa == 0) {
    g.MsgText = g.IventFlag[RaidJoined] == 0 ? "その方向には誰もいない" : "dad「ここには何も仕掛けはないぞ。」";
    TextMoving(g);
  }
  if (g.BossSen != 0) return false;
  CloseMessage(g);
  return true;
}

void ShowInventory(Game& g) {
  for (const std::string& line : InventoryLines(g)) {
    g.MsgText = line;
    TextMoving(g);
  }
  CloseMessage(g);
}

// Carries out the command under the cursor; false when the field does not come back.
bool CarryOut(Game& g) {
  switch (g.MenuCursor) {
    case kMenuTalkCursor: return Talk(g);
    case kMenuExamineCursor:
      HiddenItemSearch(g);
      CloseMessage(g);
      return true;
    case kMenuInventoryCursor: ShowInventory(g); return true;
    case kMenuWaitCursor: g.WaitType = int16_t((g.WaitType + 1) % 4); return true;
    case kMenuAboutCursor:
      ShowAbout(g);
      CloseMessage(g);
      return true;
    case kMenuSaveCursor:
      g.NoSave = 0;
      Endmae(g);
    default: return true;
  }
}

bool ConfirmAsked(Game& g) {
  const bool space = KeyPressed(g, Key::Space);
  const bool enter = KeyPressed(g, Key::Enter);
  const int buttons = StickButtons(g);
  return space || enter || buttons == 1;
}

bool CancelAsked(Game& g) {
  const bool esc = KeyPressed(g, Key::Esc);
  const int buttons = StickButtons(g);
  return esc || buttons == 2;
}

}  // namespace

void Timer5_Timer(Game& g) {
  Form1& f = g.form;
  g.Muki = 0;
  g.window.pump();
  const bool down = KeyPressed(g, Key::Down);
  if (down || StickDirection(g) == 6) MoveMenuCursor(g, -1, Key::Down);
  const bool up = KeyPressed(g, Key::Up);
  if (up || StickDirection(g) == 4) MoveMenuCursor(g, +1, Key::Up);

  // Confirm comes first: a tick that sees both confirm and cancel carries out the command.
  if (ConfirmAsked(g)) {
    f.Timer5.setEnabled(false);
    f.Ap(4).hide();
    g.window.pump();
    ShowField(g);
    if (!CarryOut(g)) return;
    f.Timer1.setEnabled(true);
    ShowField(g);
    return;
  }
  if (CancelAsked(g)) {
    for (;;) {
      const bool esc = KeyPressed(g, Key::Esc);
      const int buttons = StickButtons(g);
      if (!esc && buttons != 2) break;
      Idle(g);
    }
    f.Timer5.setEnabled(false);
    f.Timer1.setEnabled(true);
    f.Ap(4).hide();
    g.window.pump();
    ShowField(g);
  }
}

}  // namespace veldara
