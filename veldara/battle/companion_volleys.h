// dad's shots flying across the battle scene.
#pragma once
#include "shell/game.h"

namespace veldara {

// Nine frames, i = 0, 30, ... 240: the scene with two shots falling from the top at x 240 and
// 200 and two rising from y 240 at x 260 and 220, crossing at i = 120; then the plain scene.
void ShotVolley(Game& g);
// Seven frames, i = 0, 40, ... 240: the scene with one shot falling at x 240 and one rising
// at x 220. It ends on its last frame.
void BubbliVolley(Game& g);

}  // namespace veldara
