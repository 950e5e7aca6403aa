// dad's part in the heroine's turn, once he travels with her.
#pragma once
#include "shell/game.h"

namespace veldara {

// dad's turn after the heroine's hit: one roll of 0..10, drawn on every turn, which counts only
// while he travels along and the enemy still stands; 0 is no action, any other plays his action
// and the end wait of 0.5 s.
void CompanionTurn(Game& g);

}  // namespace veldara
