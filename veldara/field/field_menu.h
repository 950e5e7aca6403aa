// The field menu: talk, examine, inventory, walking speed, about, save and quit.
#pragma once
#include "shell/game.h"

namespace veldara {

// One tick of the menu mode.
void Timer5_Timer(Game& g);

}  // namespace veldara
