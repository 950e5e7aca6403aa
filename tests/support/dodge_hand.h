// The player's way with the dodge game, by its two arrows alone: it steps the hidden cursor
// the way the shown arrow points until the arrow turns (the cursor has just passed the goal),
// then steps back once and keeps still. Goals within five steps of the cursor's start are
// reached within the wind-up's seven frames; with no arrow at the start it keeps still.
#pragma once
#include <optional>

#include "host/keys.h"

namespace veldara::test {

class DodgeHand {
 public:
  // The key to hold in the frame whose present is number `present`, with the arrows as shown;
  // a frame that does not follow the last one at once begins a new enemy's turn.
  std::optional<plat::Key> frame(int present, bool leftArrow, bool rightArrow);

 private:
  enum class Phase { Seek, Back, Still };
  int lastPresent_ = -10;
  int way_ = 0;  // -1 Left, +1 Right: the arrow shown when the turn began
  Phase phase_ = Phase::Still;
};

}  // namespace veldara::test
