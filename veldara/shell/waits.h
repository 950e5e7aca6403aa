// Timed waits on the host's clock, and the pause of a loop that polls the input. A close of
// the window asked for before or during one ends the program there.
#pragma once
#include <cstdint>

#include "shell/game.h"

namespace veldara {

// Waits until more than `seconds` have passed on the monotonic clock; reads no input.
void Wait(Game& g, double seconds);
// Waits until more than `seconds` have passed since the moment `start` of the clock.
void WaitFrom(Game& g, double start, double seconds);
// Waits n hundredths of a second.
void WaitTime(Game& g, int16_t n);
// A short pause inside a loop that polls the keys and the stick.
void Idle(Game& g);

}  // namespace veldara
