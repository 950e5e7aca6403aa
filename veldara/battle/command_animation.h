// The animations of the heroine's fighting commands.
#pragma once
#include "shell/game.h"

namespace veldara {

// Plays the animation of command `command` (0 the attack, 1..9 the bomb kinds). It reads no
// input, changes no game value but ZoomRate, and ends with the plain scene redrawn (SentouH).
void CommandAnimation(Game& g, int command);

}  // namespace veldara
