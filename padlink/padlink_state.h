// The state and logic behind padlink's three functions: captured centres, the button
// state machine and the direction codes, over any joystick device.
#pragma once
#include <cstdint>

#include "button_state.h"
#include "joyinfo.h"
#include "joystick_device.h"

namespace padlink {

class PadlinkState {
 public:
  static constexpr int kSticks = 2;
  static constexpr int kButtons = 4;

  // Starts with centres 0 and every button up, as when the library is loaded.
  explicit PadlinkState(JoystickDevice& device) : device_(device) {}

  // Captures both sticks' centres (0 where the read fails), clears the buttons; returns 2.
  int32_t JBIGIN();
  // Direction of the selected stick as 5 + dy + 3 * dx (1..9); 5 when the read fails.
  int32_t JUDLR(int32_t selector);
  // Polls buttons 1..4 of the selected stick; returns the mask of those in ButtonHeld.
  int32_t JB(int32_t selector);

 private:
  // Reads joystick `id` into joyInfo with `flags`; true on success.
  bool readStick(int id, uint32_t flags);
  // Polls button `button` (1..4) and returns its new state; ButtonUp on a failed read.
  ButtonState pollButton(int id, int button);

  JoystickDevice& device_;
  int32_t centerX[kSticks] = {};
  int32_t centerY[kSticks] = {};
  ButtonState buttonState[kSticks][kButtons] = {};
  JOYINFOEX joyInfo = {};
};

// Selector 1 reads the system's first joystick (id 0); any other value the second (id 1).
constexpr int stickId(int32_t selector) { return selector == 1 ? 0 : 1; }

// -1, 0 or +1 for a position against a captured centre: pushed beyond half the centre.
int32_t axisDirection(int32_t position, int32_t center);

}  // namespace padlink
