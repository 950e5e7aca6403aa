#include "program/run.h"

#include "battle/battle_loop.h"
#include "battle/command_menu.h"
#include "field/field_menu.h"
#include "field/field_mode.h"
#include "field/town.h"
#include "program/startup.h"
#include "shell/shutdown.h"

namespace veldara {

void Tick(Game& g, int n) {
  switch (n) {
    case 1: Timer1_Timer(g); break;
    case 2: Timer2_Timer(g); break;
    case 3: Timer3_Timer(g); break;
    case 4: Timer4_Timer(g); break;
    case 5: Timer5_Timer(g); break;
    default: break;
  }
}

namespace {

// The modes whose tick only answers the keys and the stick (walking, the town, the field menu):
// with none of them pressed a tick changes nothing.
bool TickAnswersInputOnly(int n) { return n == 1 || n == 4 || n == 5; }

}  // namespace

void RunLoopPass(Game& g) {
  g.window.pump();
  int armed = 0;
  for (int n = 1; n <= 5 && !armed; ++n)
    if (g.form.timer(n).Enabled()) armed = n;
  if (!armed) {
    g.host.waitForMessage(-1);
    return;
  }
  plat::Timer& t = g.form.timer(armed);
  if (g.host.now() < t.due()) {
    if (TickAnswersInputOnly(armed))
      g.host.waitForInputOrMessage(t.due());
    else
      g.host.waitForMessage(t.due());
    return;
  }
  const int generation = t.generation();
  const double start = g.host.now();
  Tick(g, armed);
  // A tick that re-armed its own timer has its next tick due from the arming.
  if (t.Enabled() && t.generation() == generation) t.ticked(start);
}

int ExitStatus(ProgramEnd::Reason reason) {
  switch (reason) {
    case ProgramEnd::Reason::Endmae:
    case ProgramEnd::Reason::FormUnload: return 0;
    case ProgramEnd::Reason::StartupFailure:
    case ProgramEnd::Reason::SaveFailed: break;
  }
  return 1;
}

void ConnectWindow(Game& g) {
  g.window.onClick = [&g](int index) { Command1_Click(g, index); };
  g.window.onClose = [&g] { Form_Unload(g); };
}

ProgramEnd::Reason RunGame(Game& g) {
  ConnectWindow(g);
  try {
    Form_Load(g);
    // The window is shown once it has loaded, so its boxes stand over no empty window.
    g.window.show();
    for (;;) RunLoopPass(g);
  } catch (const ProgramEnd& end) {
    return end.reason;
  }
}

}  // namespace veldara
