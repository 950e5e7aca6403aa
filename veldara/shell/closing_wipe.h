// The closing band wipe, which ends a scene.
#pragma once
#include <cstdint>
#include <functional>

#include "shell/game.h"

namespace veldara {

// 23 steps, j = 10..230: fill x 0..500, y 230-j..230+j with colour(j), present, wait 0.02 s.
// The last step reaches past the back buffer and so draws nothing.
void ClosingWipe(Game& g, const std::function<int32_t(int j)>& colour);
// The closing wipe in black.
void BlackWipe(Game& g);

}  // namespace veldara
