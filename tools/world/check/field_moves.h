// How the heroine gets from one cell to the next on the field: a step with its step events
// and warps, or a scroll onto the neighbouring map.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "built_world.h"

namespace worldcheck {

// Where a walking attempt in `direction` (1 up, 2 right, 3 down, 4 left, as the game numbers
// them) takes her from `from`; nothing when the way is blocked.
std::optional<Cell> Move(const BuiltWorld& w, const StoryFlags& f, const Cell& from, int direction);
// Every place one walking attempt can take her to from `from` (up to four).
std::vector<Cell> Moves(const BuiltWorld& w, const StoryFlags& f, const Cell& from);

// A walk: the direction of every walking attempt and the place each one leads to.
struct Walk {
  std::vector<int> directions;
  std::vector<Cell> cells;
};
// The shortest walk under fixed flags from `start` to a place where `arrived` holds (the empty
// walk when it holds at `start`); nothing when no such place lies within `maxSteps` steps.
std::optional<Walk> ShortestWalk(const BuiltWorld& w, const StoryFlags& f, const Cell& start,
                                 const std::function<bool(const Cell&)>& arrived, int maxSteps = Cell::kCount);
// Where a step that ends on `at` leaves her: the map switch of map 28, the refusal at the
// forest, then the warp points.
Cell AfterStep(const BuiltWorld& w, const StoryFlags& f, Cell at);
// The warp points' answer to standing on `at` after a step (odd points first, as the game scans).
Cell AfterWarps(const BuiltWorld& w, Cell at);

}  // namespace worldcheck
