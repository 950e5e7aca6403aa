/*
 * Follows the shortest walk to a named goal step by step, keeping the plan while the goal's name
 * and the flags stay the same and she stands where the walk expects her; anywhere else it plans
 * again.
 */
#include "route.h"

namespace veldara::test {

using worldcheck::Cell;

std::optional<int> Route::next(const std::string& target, const worldcheck::StoryFlags& f, const Cell& at,
                               const std::function<bool(const Cell&)>& arrived) {
  if (planned_ && target == target_ && f == flags_) {
    // For walk_.cells [A, B, C] and directions [0, d1, d2] with done_ 1: at A it gives d1; at B
    // done_ becomes 2 and it gives d2; at C done_ becomes 3 and it gives 0.
    if (done_ < walk_.cells.size() && at == walk_.cells[done_]) ++done_;
    const bool onTheWay = done_ == 0 ? false : at == walk_.cells[done_ - 1];
    if (onTheWay) return done_ < walk_.directions.size() ? walk_.directions[done_] : 0;
  }
  const auto walk = worldcheck::ShortestWalk(w_, f, at, arrived);
  ++plans_;
  planned_ = walk.has_value();
  if (!walk) return std::nullopt;
  target_ = target;
  flags_ = f;
  // The walk is kept as if its start were its first step made, so that standing there counts
  // as being on the way.
  walk_.cells.assign(1, at);
  walk_.directions.assign(1, 0);
  walk_.cells.insert(walk_.cells.end(), walk->cells.begin(), walk->cells.end());
  walk_.directions.insert(walk_.directions.end(), walk->directions.begin(), walk->directions.end());
  done_ = 1;
  return done_ < walk_.directions.size() ? walk_.directions[done_] : 0;
}

// It scans only from done_, the cells she has not yet reached.
std::optional<int> Route::nextMap(const Cell& at) const {
  if (!planned_) return std::nullopt;
  for (size_t i = done_; i < walk_.cells.size(); ++i)
    if (walk_.cells[i].map != at.map) return walk_.cells[i].map;
  return std::nullopt;
}

}  // namespace veldara::test
