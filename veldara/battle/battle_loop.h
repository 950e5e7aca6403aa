// BattleMode, the battle's clock: the two time gauges, the enemy's turn, the opening of the
// command menu, and the battle's end in a victory or a defeat.
#pragma once
#include "shell/game.h"

namespace veldara {

// One tick of BattleMode (Timer2): one gauge grows (one draw), then the enemy's turn, the
// command menu, the victory or the defeat, whichever is due.
void Timer2_Timer(Game& g);
// Fifteen frames in which the beaten enemy stretches and slides down out of the scene.
void EnemyVanish(Game& g);

}  // namespace veldara
