#include "sdl_joystick_device.h"

#include <cstdlib>

namespace padlink {
namespace {

// Stick values this close to the middle read as the middle when the dead zone is asked for.
constexpr int kDeadZone = 4096;

// An SDL axis value (-32768..32767) as a position 0..65535.
uint32_t axisPosition(int value, bool useDeadZone) {
  if (useDeadZone && std::abs(value) < kDeadZone) value = 0;
  return static_cast<uint32_t>(value + 32768);
}

// A pressed direction pad or hat overrides the stick on that axis.
int pressedAxis(int stick, bool lowPressed, bool highPressed) {
  if (lowPressed) return -32768;
  if (highPressed) return 32767;
  return stick;
}

struct StickReading {
  int x = 0;
  int y = 0;
  uint32_t buttons = 0;
};

StickReading readController(SDL_GameController* pad) {
  auto held = [pad](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad, b) != 0; };
  StickReading r;
  r.x = pressedAxis(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                    held(SDL_CONTROLLER_BUTTON_DPAD_LEFT), held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
  r.y = pressedAxis(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY),
                    held(SDL_CONTROLLER_BUTTON_DPAD_UP), held(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
  const SDL_GameControllerButton order[] = {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B,
                                            SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y};
  for (int b = 0; b < 4; ++b) r.buttons |= held(order[b]) ? 1u << b : 0u;
  return r;
}

StickReading readJoystick(SDL_Joystick* stick) {
  const int axes = SDL_JoystickNumAxes(stick);
  const Uint8 hat = SDL_JoystickNumHats(stick) > 0 ? SDL_JoystickGetHat(stick, 0) : SDL_HAT_CENTERED;
  StickReading r;
  r.x = pressedAxis(axes > 0 ? SDL_JoystickGetAxis(stick, 0) : 0, hat & SDL_HAT_LEFT, hat & SDL_HAT_RIGHT);
  r.y = pressedAxis(axes > 1 ? SDL_JoystickGetAxis(stick, 1) : 0, hat & SDL_HAT_UP, hat & SDL_HAT_DOWN);
  const int buttons = SDL_JoystickNumButtons(stick);
  for (int b = 0; b < 4 && b < buttons; ++b) r.buttons |= SDL_JoystickGetButton(stick, b) ? 1u << b : 0u;
  return r;
}

// True while SDL still holds the very handle we opened (it closes them all when it quits).
bool stillOpen(SDL_JoystickID instance, SDL_GameController* controller, SDL_Joystick* joystick) {
  if (instance < 0) return false;
  if (controller) return SDL_GameControllerFromInstanceID(instance) == controller;
  return SDL_JoystickFromInstanceID(instance) == joystick;
}

}  // namespace

bool SdlJoystickDevice::start() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == SDL_INIT_GAMECONTROLLER) return true;
  if (startFailed_) return false;
  // The stick is read whether the game's window has the keyboard focus or not, like the
  // system's joystick interface the game was made for.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // Devices are read when the game asks for them. SDL's event loop need not bring them up to
  // date as well; with a device open it would wake every millisecond to do so while the game
  // sleeps.
  SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
  // Reference-counted by SDL: the game's own use of the subsystem is not disturbed.
  startFailed_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0;
  return !startFailed_;
}

bool SdlJoystickDevice::open(uint32_t id, Slot& slot) {
  const int index = static_cast<int>(id);
  const SDL_JoystickID instance = index < SDL_NumJoysticks() ? SDL_JoystickGetDeviceInstanceID(index) : -1;
  const bool ours = stillOpen(slot.instance, slot.controller, slot.joystick);
  if (ours && slot.instance == instance) return true;
  if (ours) {  // another device sits at this index now
    if (slot.controller) SDL_GameControllerClose(slot.controller);
    else SDL_JoystickClose(slot.joystick);
  }
  slot = Slot{};
  if (instance < 0) return false;
  if (SDL_IsGameController(index)) {
    slot.controller = SDL_GameControllerOpen(index);
    if (!slot.controller) return false;
  } else {
    slot.joystick = SDL_JoystickOpen(index);
    if (!slot.joystick) return false;
  }
  slot.instance = instance;
  return true;
}

void SdlJoystickDevice::update() {
  // With no device open the reads of one game read (a stick and four buttons, microseconds
  // apart) look for new devices once: a device plugged in is found within a millisecond.
  const bool anyOpen = stillOpen(slots_[0].instance, slots_[0].controller, slots_[0].joystick) ||
                       stillOpen(slots_[1].instance, slots_[1].controller, slots_[1].joystick);
  const auto now = std::chrono::steady_clock::now();
  if (!anyOpen && now - lastLook_ < std::chrono::milliseconds(1)) return;
  lastLook_ = now;
  SDL_GameControllerUpdate();  // also finds devices plugged in or out
}

uint32_t SdlJoystickDevice::joyConfigChanged(uint32_t) {
  startFailed_ = false;
  if (!start()) return kJoyNoDriver;
  lastLook_ = {};
  update();
  return kJoyOk;
}

uint32_t SdlJoystickDevice::joyGetPosEx(uint32_t id, JOYINFOEX& info) {
  if (info.size != sizeof(JOYINFOEX) || id >= 2) return kJoyBadParameters;
  if (!start()) return kJoyNoDriver;
  // The game may not pump events during its waits: bring the device states up to date here.
  update();
  Slot& slot = slots_[id];
  const SDL_JoystickID before = slot.instance;
  if (!open(id, slot)) return kJoyUnplugged;
  if (slot.instance != before) SDL_GameControllerUpdate();  // a device opened just now: its state too
  const bool attached = slot.controller ? SDL_GameControllerGetAttached(slot.controller)
                                        : SDL_JoystickGetAttached(slot.joystick);
  if (!attached) return kJoyUnplugged;

  const StickReading r = slot.controller ? readController(slot.controller) : readJoystick(slot.joystick);
  const bool deadZone = info.flags & kJoyUseDeadZone;
  if (info.flags & kJoyReturnX) info.xPos = axisPosition(r.x, deadZone);
  if (info.flags & kJoyReturnY) info.yPos = axisPosition(r.y, deadZone);
  if (info.flags & kJoyReturnButtons) info.buttons = r.buttons;
  return kJoyOk;
}

}  // namespace padlink
