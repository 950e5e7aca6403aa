// The field mode: the tick of Timer1, in which the player walks the heroine.
#pragma once
#include "shell/game.h"

namespace veldara {

// One tick of the field mode: talk or examine, menu, direction, step or scroll, warps, and
// the random-encounter test.
void Timer1_Timer(Game& g);

}  // namespace veldara
