// Starting a battle from the field.
#pragma once
#include "shell/game.h"

namespace veldara {

// Starts a random battle against one of the map's three enemy kinds.
void SentouStart(Game& g);
// Starts the boss battle against the kind already in TekiNo.
void BossSenStart(Game& g);

}  // namespace veldara
