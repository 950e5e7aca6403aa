// The program's life: the window is created, messages are handled and the armed timer ticks
// until an exit path ends the run.
#pragma once
#include "shell/game.h"

namespace veldara {

// Runs the game from Form_Load to its end and says how it ended. Only this catches
// ProgramEnd; anything else thrown passes through.
ProgramEnd::Reason RunGame(Game& g);
// The exit status of the process for the way the game ended: 0 only when it ended as it
// should (saved, or closed by the player).
int ExitStatus(ProgramEnd::Reason reason);
// Hands the window's button clicks to Command1_Click and its close request to Form_Unload.
void ConnectWindow(Game& g);
// Runs the tick of timer n (1..5).
void Tick(Game& g, int n);
// One pass of the run loop: pumps the window's messages, then sleeps until the armed timer is
// due or a message arrives, or runs its tick when it is due.
void RunLoopPass(Game& g);

}  // namespace veldara
