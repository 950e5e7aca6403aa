// The signals that ask the program to end (SIGTERM, SIGINT, SIGHUP) are taken as the window's
// close: the game ends at its next wait, without saving, instead of wherever the signal finds it.
#pragma once

namespace plat {

// Catches the three signals from now on, and lets them through where the program was started
// with them blocked; returns a descriptor that becomes readable when one comes, for a wait to
// wake on.
int CatchEndSignals();
// Whether one of them has come since the last call; empties the descriptor.
bool TakeEndSignal();

}  // namespace plat
