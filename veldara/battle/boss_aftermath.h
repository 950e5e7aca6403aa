// The scenes after a won boss battle, chosen by the map it was fought on.
#pragma once
#include "shell/game.h"

namespace veldara {

// Plays the aftermath of the boss of map MapNo: its lines, wipes and move, and the story flag
// of the win. Map 26: dad joins; 40: the first doll's book; 52: the second doll's screw; 55:
// the base's book; 62: the ending, which does not return. Other maps play nothing.
void BossAftermath(Game& g);

// Empties both lines, hides the message window and pumps.
void CloseSceneWindow(Game& g);

}  // namespace veldara
