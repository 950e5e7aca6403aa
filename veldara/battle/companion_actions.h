// dad's eleven actions in the heroine's turn.
#pragma once
#include "shell/game.h"

namespace veldara {

// Plays dad's action `act` (1..10; see CompanionAct) with its lines, animation and effect; a
// skill whose book has not been found plays its animation and fails. 0 plays nothing.
void CompanionAction(Game& g, int act);

}  // namespace veldara
