// The field mode: the tick of Timer1, in which the player walks the heroine, and the
// examine search of the ground under her.
#pragma once
#include "shell/game.h"

namespace veldara {

// One tick of the field mode: talk or examine, menu, direction, step or scroll, warps, and
// the random-encounter test.
void Timer1_Timer(Game& g);
// Searches the heroine's cell for the hidden items 1..40; Mitsuketa 1 when one was found.
// Leaves the message window open.
void HiddenItemSearch(Game& g);

}  // namespace veldara
