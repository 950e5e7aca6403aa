// The command menu of the battle: opened when the heroine's gauge is full, then CommandMode
// (Timer3) lets the player choose attack, a bomb she holds, or the escape.
#pragma once
#include "shell/game.h"

namespace veldara {

// Opens the command menu over the battle and hands the battle to CommandMode: the lines of
// bombs she holds none of are hidden, and the escape in a boss battle; the cursor on "攻撃".
void OpenCommandMenu(Game& g);
// One tick of CommandMode (Timer3): Down and Up move the cursor over the shown lines, Space
// or button 1 confirms and plays the heroine's turn.
void Timer3_Timer(Game& g);

}  // namespace veldara
