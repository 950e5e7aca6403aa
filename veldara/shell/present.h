// The back buffer shown in the window.
#pragma once
#include "shell/game.h"

namespace veldara {

// Presents the back buffer; a close of the window asked for ends the program first.
void Present(Game& g);

}  // namespace veldara
