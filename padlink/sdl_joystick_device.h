// The joystick device on SDL2: the system's first and second joystick by device index.
// A device SDL knows as a game controller is read through its mapping (left stick and
// D-pad, A/B/X/Y as buttons 1..4); any other through its raw axes 0 and 1, first hat and
// buttons 0..3. Devices plugged in later are found at the next read.
#pragma once
#include <SDL.h>

#include <chrono>
#include <cstdint>

#include "joystick_device.h"

namespace padlink {

class SdlJoystickDevice final : public JoystickDevice {
 public:
  // Starts SDL's joystick subsystem again if it failed before, and looks for devices.
  uint32_t joyConfigChanged(uint32_t flags) override;
  // Reads the device at index `id` (0 or 1): X, Y and buttons as `info.flags` asks.
  uint32_t joyGetPosEx(uint32_t id, JOYINFOEX& info) override;

 private:
  // What we opened at one device index; SDL's instance id tells a replugged device apart.
  struct Slot {
    SDL_JoystickID instance = -1;
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;
  };

  // Makes sure the subsystem runs; after a failure it is tried again only by joyConfigChanged.
  bool start();
  // The slot for device index `id`, opened on the device now there; false when none is.
  bool open(uint32_t id, Slot& slot);
  // Brings SDL's device states up to date, and finds devices plugged in or out.
  void update();

  Slot slots_[2];
  bool startFailed_ = false;
  std::chrono::steady_clock::time_point lastLook_{};  // when devices were last looked for with none open
};

}  // namespace padlink
