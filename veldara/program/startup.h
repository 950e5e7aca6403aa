// From the window's creation to the first tick of the field mode: loading, the title, and
// the start of a new or a continued game.
#pragma once
#include "shell/game.h"

namespace veldara {

// The window is created: sound, joystick, data files, saved game; leaves the title showing.
void Form_Load(Game& g);
// A click on title button `index`: 0 a new game, 1 the saved game.
void Command1_Click(Game& g, int index);
// A new game.
void Start(Game& g);
// The saved game, with the values read at start-up.
void LoadStart(Game& g);
// Reads the keys once each so that presses made during the start do not act later.
void WIven(Game& g);
// Ends the start-up with an error box and a line on stderr; nothing is written.
[[noreturn]] void StartupFailure(Game& g, const std::string& message);

}  // namespace veldara
