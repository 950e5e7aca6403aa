// The enemy's turn: its attack announced, the wind-up zoom with the dodge game, the blow with
// the shaking scene, and the zoom back out.
#pragma once
#include "shell/game.h"

namespace veldara {

// The enemy's turn, run inside a BattleMode tick after its gauge was lowered. Draws, in this
// order: the dodge goal, the special attack's chance, and for a blow that lands its two rolls.
void TTurn(Game& g);
// Seven frames zooming towards the enemy; during them Left and Right move the dodge cursor
// and the arrows point towards the goal.
void AttackZoomIn(Game& g);
// n rounds of two frames in which the zoomed scene jumps between x = 0 and x = 20.
void HitShake(Game& g, int rounds);
// The seven frames of AttackZoomIn in reverse order, without the dodge game.
void AttackZoomOut(Game& g);

}  // namespace veldara
