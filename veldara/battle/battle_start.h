// Starting a battle from the field: the values of the battle, the zoom into the field, the
// opening of the battle scene, and BattleMode armed.
#pragma once
#include "shell/game.h"

namespace veldara {

// Starts a random battle against one of the map's three enemy kinds (one draw).
void SentouStart(Game& g);
// Starts the boss battle against the kind already in TekiNo; no draw. BossSen is 1 after it.
void BossSenStart(Game& g);
// Seven frames zooming into the field picture held in WorkCanvas; no wait besides the presents.
void FieldZoomIn(Game& g);
// Seven frames opening the background band and growing the enemy to full size, 0.01 s each.
void BattleOpening(Game& g);

}  // namespace veldara
