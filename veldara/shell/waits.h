// Timed waits, full-width numbers and the closing band wipe.
#pragma once
#include <functional>
#include <string>

#include "shell/game.h"

namespace veldara {

// Waits until more than `seconds` have passed on the monotonic clock; reads no input.
void Wait(Game& g, double seconds);
// Waits until more than `seconds` have passed since the moment `start` of the clock.
void WaitFrom(Game& g, double start, double seconds);
// Waits n hundredths of a second.
void WaitTime(Game& g, int16_t n);
// The decimal digits of n without sign, as full-width digits ("０" .. "９").
std::string WideDigits(int16_t n);
// 23 steps, j = 10..230: fill x 0..500, y 230-j..230+j with colour(j), present, wait 0.02 s.
// The last step reaches past the back buffer and so draws nothing.
void ClosingWipe(Game& g, const std::function<int32_t(int j)>& colour);
// The closing wipe in black.
void BlackWipe(Game& g);
// Presents the back buffer.
void Present(Game& g);

}  // namespace veldara
