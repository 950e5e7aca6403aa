// What follows a won boss battle.
#pragma once
#include "shell/game.h"

namespace veldara {

// After a won boss battle, with the field of the boss's map drawn: the aftermath of that map,
// then the boss flag cleared and the field given back, redrawn with the story's map changes.
// After the last boss the ending ends the program and this does not return.
void BossEnd(Game& g);

}  // namespace veldara
