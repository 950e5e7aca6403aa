// SDL virtual joysticks for tests: a gamepad SDL maps as a game controller, or a plain
// joystick with two axes, one hat and four buttons. Detached again when destroyed.
#pragma once
#include <SDL.h>

#include <stdexcept>
#include <string>

class VirtualJoystick {
 public:
  // Button numbers of the virtual gamepad's automatic mapping.
  static constexpr int kPadA = 0, kPadY = 3, kPadStart = 6, kPadUp = 11, kPadDown = 12, kPadLeft = 13,
                       kPadRight = 14;

  static VirtualJoystick gamepad() { return VirtualJoystick(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0); }
  static VirtualJoystick plain() { return VirtualJoystick(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 1); }

  VirtualJoystick(VirtualJoystick&& other) noexcept : index_(other.index_), stick_(other.stick_) {
    other.stick_ = nullptr;
  }
  ~VirtualJoystick() {
    if (!stick_) return;
    const SDL_JoystickID instance = SDL_JoystickInstanceID(stick_);
    SDL_JoystickClose(stick_);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == instance) SDL_JoystickDetachVirtual(i);
  }

  void axis(int axis, Sint16 value) { SDL_JoystickSetVirtualAxis(stick_, axis, value); }
  void button(int button, bool down) { SDL_JoystickSetVirtualButton(stick_, button, down ? 1 : 0); }
  void hat(Uint8 value) { SDL_JoystickSetVirtualHat(stick_, 0, value); }

 private:
  VirtualJoystick(SDL_JoystickType type, int axes, int buttons, int hats) {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) throw std::runtime_error(SDL_GetError());
    index_ = SDL_JoystickAttachVirtual(type, axes, buttons, hats);
    if (index_ < 0) throw std::runtime_error(std::string("attach virtual joystick: ") + SDL_GetError());
    stick_ = SDL_JoystickOpen(index_);
    if (!stick_) throw std::runtime_error(std::string("open virtual joystick: ") + SDL_GetError());
  }

  int index_ = -1;
  SDL_Joystick* stick_ = nullptr;
};
