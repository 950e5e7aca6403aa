// The back buffer shown in the window.
#pragma once
#include "shell/game.h"

namespace veldara {

// Presents the back buffer.
void Present(Game& g);

}  // namespace veldara
