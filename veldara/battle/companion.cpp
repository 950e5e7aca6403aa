#include "battle/companion.h"

#include "battle/battle_rules.h"
#include "battle/companion_actions.h"
#include "shell/waits.h"

namespace veldara {

void CompanionTurn(Game& g) {
  // One draw on every turn that comes here, also when the gate below discards it.
  int raidAct = CompanionRoll(g.Rnd());
  if (g.IventFlag[RaidJoined] == 0 || g.TekiHP == 0) raidAct = kRaidNothing;
  if (raidAct == kRaidNothing) return;  // no line and no wait
  CompanionAction(g, raidAct);
  WaitTime(g, 50);  // the end wait, on every path of every action
}

}  // namespace veldara
