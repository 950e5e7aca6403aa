// The field menu's inventory: the bombs held of kinds 1..9 and the companion's skill books.
#pragma once
#include <array>
#include <string>

#include "shell/game_state.h"

namespace veldara {

// The companion's skill books found: flags 71..79, each 0 or 1.
int BookCount(const GameState& s);
// The five inventory lines, two counts each, in full-width digits.
std::array<std::string, 5> InventoryLines(const GameState& s);

}  // namespace veldara
