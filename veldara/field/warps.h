// The warp points: stepping on one of a pair moves her to the other.
#pragma once
#include "shell/game.h"

namespace veldara {

// After a step: moves her from a warp point to its partner, with the warp sound and a grey wipe.
void WarpToWarp(Game& g);

}  // namespace veldara
