// The state of one joystick button across successive polls.
#pragma once
#include <cstdint>

namespace padlink {

enum ButtonState : int32_t {
  ButtonUp = 0,        // up at this poll and at the one before
  ButtonPressed = 1,   // down at this poll, up at the one before
  ButtonReleased = 2,  // up at this poll, down at the one before
  ButtonHeld = 3,      // down at this poll, down or just released at the one before
};

// The state after a poll that found the button `down`, given the state stored before it.
constexpr ButtonState nextButtonState(ButtonState stored, bool down) {
  if (down) return stored == ButtonUp ? ButtonPressed : ButtonHeld;
  return stored == ButtonUp || stored == ButtonReleased ? ButtonUp : ButtonReleased;
}

}  // namespace padlink
