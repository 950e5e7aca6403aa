// The eleven rumours of the town.
#pragma once
#include "shell/game.h"

namespace veldara {

// Puts the eleven rumour lines into Jouhou(0..10).
void SetRumours(Game& g);

}  // namespace veldara
