// The joystick device padlink reads: the system's first and second joystick (ids 0 and 1).
#pragma once
#include <cstdint>

#include "joyinfo.h"

namespace padlink {

class JoystickDevice {
 public:
  virtual ~JoystickDevice() = default;
  // Takes up the current configuration (devices plugged in or out); 0 on success.
  virtual uint32_t joyConfigChanged(uint32_t flags) = 0;
  // Reads joystick `id` into `info` as `info.flags` asks; 0 on success, else a failure code.
  virtual uint32_t joyGetPosEx(uint32_t id, JOYINFOEX& info) = 0;
};

}  // namespace padlink
