// The search of the ground under the heroine for the hidden items.
#pragma once
#include "shell/game.h"

namespace veldara {

// Searches the heroine's cell for the hidden items 1..40; Mitsuketa 1 when one was found.
// Leaves the message window open.
void HiddenItemSearch(Game& g);

}  // namespace veldara
