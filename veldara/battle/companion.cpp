#include "battle/companion.h"

#include <cmath>

namespace veldara {

void CompanionTurn(Game& g) {
  // One draw on every turn that comes here, also when the gate below discards it.
  int raidAct = int(std::floor(11 * double(g.Rnd())));
  if (g.IventFlag[RaidJoined] == 0 || g.TekiHP == 0) raidAct = 0;
  if (raidAct == 0) return;
  // dad's eleven actions are not written yet: a roll that passes the gate does nothing.
}

}  // namespace veldara
