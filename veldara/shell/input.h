// The game's input reads: the keyboard's asynchronous state and the first joystick.
// Each read of a key consumes its pressed-since mark and each read of the buttons advances
// the joystick library's button states, so callers read exactly where and as often as the
// game always has; the combined reads below always take both parts.
#pragma once
#include "host/keys.h"
#include "shell/game.h"

namespace veldara {

using plat::Key;

// The key reads pressed (down now, or pressed since its last read).
bool KeyPressed(Game& g, Key k);
// The first joystick's direction code 1..9 (2 left, 4 up, 6 down, 8 right).
int StickDirection(Game& g);
// The first joystick's held buttons (1: button 1 alone, 2: button 2 alone).
int StickButtons(Game& g);
// The arrow key reads pressed or the stick points to `stickCode`. Reads both.
bool DirectionAsked(Game& g, Key arrow, int stickCode);
// Confirm: Space, or button 1 alone. Reads both.
bool ConfirmPressed(Game& g);

}  // namespace veldara
