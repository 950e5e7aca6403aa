// A joystick device for tests: two sticks whose position, buttons and failures are set by hand.
#pragma once
#include <cstdint>
#include <vector>

#include "joystick_device.h"

namespace padlink {

struct FakeStick {
  bool present = false;
  uint32_t x = 32767;
  uint32_t y = 32767;
  uint32_t buttons = 0;
  int failingReads = 0;  // the next this many reads fail although the stick is present
};

// What one read asked for.
struct FakeRead {
  uint32_t id;
  uint32_t flags;
  uint32_t size;
};

class FakeJoystickDevice final : public JoystickDevice {
 public:
  FakeStick sticks[2];
  std::vector<FakeRead> reads;
  int configChanges = 0;
  size_t readsBeforeConfigChange = 0;

  uint32_t joyConfigChanged(uint32_t) override {
    ++configChanges;
    readsBeforeConfigChange = reads.size();
    return kJoyOk;
  }

  uint32_t joyGetPosEx(uint32_t id, JOYINFOEX& info) override {
    reads.push_back({id, info.flags, info.size});
    if (id > 1 || info.size != sizeof(JOYINFOEX)) return kJoyBadParameters;
    FakeStick& stick = sticks[id];
    const bool fails = !stick.present || stick.failingReads > 0;
    if (stick.failingReads > 0) --stick.failingReads;
    if (fails) {
      // Junk in the record: a caller that trusts a failed read shows it.
      info.xPos = info.yPos = 0;
      info.buttons = ~0u;
      return kJoyUnplugged;
    }
    if (info.flags & kJoyReturnX) info.xPos = stick.x;
    if (info.flags & kJoyReturnY) info.yPos = stick.y;
    if (info.flags & kJoyReturnButtons) info.buttons = stick.buttons;
    return kJoyOk;
  }
};

}  // namespace padlink
