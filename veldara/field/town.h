// The town: rest, rumours, leaving, and the bomb shop.
#pragma once
#include "shell/game.h"

namespace veldara {

// Opens the town over the field and arms the town mode.
void HomeTown(Game& g);
// One tick of the town mode.
void Timer4_Timer(Game& g);

}  // namespace veldara
