// The six cells of the world that follow the story flags.
#pragma once
#include "shell/game.h"

namespace veldara {

// Writes the six story-dependent cells from flags 60, 78 and 80; draws nothing.
void MapChange(Game& g);

}  // namespace veldara
