// The way to a place the player has chosen: the shortest walk by the world checker's moves
// under the story flags of the moment, followed step by step, and planned again whenever the
// game has put the heroine somewhere the walk did not expect (a battle lost, a scene's move).
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "check/field_moves.h"

namespace veldara::test {

class Route {
 public:
  explicit Route(const worldcheck::BuiltWorld& w) : w_(w) {}

  // The direction (1 up, 2 right, 3 down, 4 left) of the next step from `at` towards a place
  // where `arrived` holds, or 0 when she stands there; nothing when no such place can be
  // reached. `target` names the goal: a plan is kept while the name and the flags stay.
  std::optional<int> next(const std::string& target, const worldcheck::StoryFlags& f, const worldcheck::Cell& at,
                          const std::function<bool(const worldcheck::Cell&)>& arrived);
  // The first map other than `at`'s that the walk of the last call goes through, if any.
  std::optional<int> nextMap(const worldcheck::Cell& at) const;
  // Walks planned so far.
  int plans() const { return plans_; }

 private:
  const worldcheck::BuiltWorld& w_;
  std::string target_;
  worldcheck::StoryFlags flags_;
  worldcheck::Walk walk_;
  size_t done_ = 0;  // steps of the walk made
  bool planned_ = false;
  int plans_ = 0;
};

}  // namespace veldara::test
