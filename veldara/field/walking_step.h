// One walking step onto the next cell, and the events of the cell she steps on.
#pragma once
#include "shell/game.h"

namespace veldara {

// Lowers the encounter counter, animates the step at the chosen walking speed, moves her a
// cell in direction Muki and runs the step events.
void MapScroll(Game& g);
// The events of the cell she has stepped on: the town, the map switch and three scenes.
void MapIvent(Game& g);

}  // namespace veldara
