// The heroine's turn: the chosen command's line, animation and hit, the companion's turn,
// and BattleMode again; or the escape back to the field.
#pragma once
#include "shell/game.h"

namespace veldara {

// Plays command SentouCmd (0 attack, 1..9 a bomb, 10 the escape). A fighting command draws
// its two hit rolls, then the companion's roll, and arms BattleMode; the escape arms FieldMode.
void Mturn(Game& g);
// The hit of Damage: its line on line 2 under the action's line, then the enemy's HP lowered,
// 0 at the least.
void HitEnemy(Game& g);
// Ten frames in which the enemy shrinks from scale 1 to 0.1 over the background.
void EscapeShrink(Game& g);

}  // namespace veldara
