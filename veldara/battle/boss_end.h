// What follows a won boss battle.
#pragma once
#include "shell/game.h"

namespace veldara {

// After a won boss battle, with the field of the boss's map drawn: the boss flag cleared and
// the field given back, redrawn with the story's map changes.
void BossEnd(Game& g);

}  // namespace veldara
