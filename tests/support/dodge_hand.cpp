/*
 * Steps the dodge cursor the way the arrow showed at the turn's start, steps back once when that
 * arrow flips, then keeps still.
 */
#include "dodge_hand.h"

namespace veldara::test {

std::optional<plat::Key> DodgeHand::frame(int present, bool leftArrow, bool rightArrow) {
  // Any present that does not follow the last at once, such as 9 after 7, begins a new turn from
  // the arrows shown now.
  if (present != lastPresent_ + 1) {
    way_ = leftArrow ? -1 : rightArrow ? +1 : 0;
    phase_ = way_ == 0 ? Phase::Still : Phase::Seek;
  } else if (phase_ == Phase::Seek && ((way_ < 0 && rightArrow) || (way_ > 0 && leftArrow))) {
    phase_ = Phase::Back;
  } else if (phase_ == Phase::Back) {
    phase_ = Phase::Still;
  }
  lastPresent_ = present;
  const int way = phase_ == Phase::Seek ? way_ : phase_ == Phase::Back ? -way_ : 0;
  if (way == 0) return std::nullopt;
  return way < 0 ? plat::Key::Left : plat::Key::Right;
}

}  // namespace veldara::test
