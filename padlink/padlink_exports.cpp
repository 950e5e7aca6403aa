// The library's entry points over its one process-wide state and the SDL joysticks.
#include "padlink.h"

#include "padlink_state.h"
#include "sdl_joystick_device.h"

namespace {
// All zero at load: centres 0 and every button up until JBIGIN runs.
padlink::SdlJoystickDevice device;
padlink::PadlinkState state{device};
}  // namespace

int32_t JUDLR(int32_t stick) { return state.JUDLR(stick); }

int32_t JB(int32_t stick) { return state.JB(stick); }

int32_t JBIGIN(void) { return state.JBIGIN(); }
