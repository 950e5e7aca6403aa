// The opening story of a new game: the fouled river, dad going north alone, and the morning
// zu sets out.
#pragma once
#include "shell/game.h"

namespace veldara {

// Plays the story from the title picture to the town entrance: 28 lines to confirm, the
// black wipe and the night. Leaves the heroine on map 0 at (11, 9) with the field drawn and
// the message window closed.
void OpeningStory(Game& g);

}  // namespace veldara
