// The joystick as the game reads it: the three functions of the joystick library.
#pragma once
#include <cstdint>

namespace plat {

class Pad {
 public:
  virtual ~Pad() = default;
  // Captures the sticks' resting positions and clears the button states; returns 2.
  virtual int32_t JBIGIN() = 0;
  // Direction of a stick as a code 1..9 (5 centre); stick 1 is the first joystick.
  virtual int32_t JUDLR(int32_t stick) = 0;
  // Mask of the stick's held buttons 1..4 (bit b-1), a press reported from its second poll.
  virtual int32_t JB(int32_t stick) = 0;
};

}  // namespace plat
