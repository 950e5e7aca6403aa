// Talking to whoever stands in front of the heroine.
#pragma once
#include "shell/game.h"

namespace veldara {

// Talks to the cell in front of the heroine; Mitsuketa 1 when someone answered.
void DarekaIru(Game& g);

}  // namespace veldara
