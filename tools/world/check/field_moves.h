// How the heroine gets from one cell to the next on the field: a step with its step events
// and warps, or a scroll onto the neighbouring map.
#pragma once
#include <vector>

#include "built_world.h"

namespace worldcheck {

// Every place one walking attempt can take her to from `from` (up to four).
std::vector<Cell> Moves(const BuiltWorld& w, const StoryFlags& f, const Cell& from);
// Where a step that ends on `at` leaves her: the map switch of map 28, the refusal at the
// forest, then the warp points.
Cell AfterStep(const BuiltWorld& w, const StoryFlags& f, Cell at);
// The warp points' answer to standing on `at` after a step (odd points first, as the game scans).
Cell AfterWarps(const BuiltWorld& w, Cell at);

}  // namespace worldcheck
