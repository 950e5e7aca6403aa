// The title picture (Image2), which stands over the window while a game starts.
#pragma once
#include "shell/game.h"

namespace veldara {

// Hides the title picture and has the window repainted at once; pumps once.
void HideTitlePicture(Game& g);

}  // namespace veldara
