// The ways out of the program.
#pragma once
#include "shell/game.h"

namespace veldara {

// Saves (unless NoSave is 1), stops drawing and sound, and ends the program at once.
[[noreturn]] void Endmae(Game& g);
// The window is closed by the system: releases everything and ends without saving.
[[noreturn]] void Form_Unload(Game& g);
// Stops drawing and sound and ends without saving, for `reason`.
[[noreturn]] void EndWithoutSaving(Game& g, ProgramEnd::Reason reason);

}  // namespace veldara
