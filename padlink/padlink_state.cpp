/*
 * Turns device reads into padlink's results. JBIGIN stores each stick's resting X and Y and sets
 * every button to up; JUDLR compares a new read with those centres, and JB steps each button's
 * state per poll. Every read fills the one shared joyInfo record, so each result is taken from it
 * before the next read.
 */
#include "padlink_state.h"

namespace padlink {

// Centre 32768 gives half 16384: positions up to 16384 give -1, positions from 49152 give +1. With
// centre 0, position 0 gives -1 and any higher position gives +1.
int32_t axisDirection(int32_t position, int32_t center) {
  const int32_t half = center / 2;  // C++ division drops the remainder towards zero
  if (position <= half) return -1;
  // Widened so that a huge centre cannot overflow the sum.
  if (int64_t{position} >= int64_t{center} + half) return 1;
  return 0;
}

bool PadlinkState::readStick(int id, uint32_t flags) {
  joyInfo.size = sizeof(JOYINFOEX);
  joyInfo.flags = flags;
  return device_.joyGetPosEx(static_cast<uint32_t>(id), joyInfo) == kJoyOk;
}

int32_t PadlinkState::JBIGIN() {
  device_.joyConfigChanged(0);
  for (int id = 0; id < kSticks; ++id) {
    if (readStick(id, kJoyReturnAll | kJoyUseDeadZone)) {
      centerX[id] = static_cast<int32_t>(joyInfo.xPos);
      centerY[id] = static_cast<int32_t>(joyInfo.yPos);
    } else {
      centerX[id] = 0;
      centerY[id] = 0;
    }
  }
  for (auto& stick : buttonState)
    for (ButtonState& state : stick) state = ButtonUp;
  return 2;
}

int32_t PadlinkState::JUDLR(int32_t selector) {
  const int id = stickId(selector);
  int32_t dx = 0;
  int32_t dy = 0;
  if (readStick(id, kJoyReturnX | kJoyReturnY | kJoyUseDeadZone)) {
    dx = axisDirection(static_cast<int32_t>(joyInfo.xPos), centerX[id]);
    dy = axisDirection(static_cast<int32_t>(joyInfo.yPos), centerY[id]);
  }
  // Stick pushed left with Y at rest: dx -1 and dy 0 give 5 + 0 - 3 = 2.
  return 5 + dy + 3 * dx;
}

ButtonState PadlinkState::pollButton(int id, int button) {
  if (!readStick(id, kJoyReturnButtons)) return ButtonUp;  // the stored state stays
  const bool down = (joyInfo.buttons >> (button - 1)) & 1u;
  ButtonState& stored = buttonState[id][button - 1];
  stored = nextButtonState(stored, down);
  return stored;
}

int32_t PadlinkState::JB(int32_t selector) {
  const int id = stickId(selector);
  int32_t mask = 0;
  for (int button = 1; button <= kButtons; ++button) {
    if (pollButton(id, button) == ButtonHeld) mask |= 1 << (button - 1);
  }
  return mask;
}

}  // namespace padlink
