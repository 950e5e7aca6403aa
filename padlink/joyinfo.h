// The joystick record and read flags of the device layer under padlink.
#pragma once
#include <cstdint>

namespace padlink {

// One read of a joystick. `size` must hold sizeof(JOYINFOEX) before every read; the device
// fills the values that `flags` asks for. Axis positions run 0..65535, rest near 32768.
struct JOYINFOEX {
  uint32_t size;
  uint32_t flags;
  uint32_t xPos;
  uint32_t yPos;
  uint32_t zPos;
  uint32_t rPos;
  uint32_t uPos;
  uint32_t vPos;
  uint32_t buttons;  // bit b-1 set while button b is down
  uint32_t buttonNumber;
  uint32_t pov;
  uint32_t reserved1;
  uint32_t reserved2;
};
static_assert(sizeof(JOYINFOEX) == 52);

// Flags of a read: which values to return, and whether to apply the dead zone.
constexpr uint32_t kJoyReturnX = 0x1;
constexpr uint32_t kJoyReturnY = 0x2;
constexpr uint32_t kJoyReturnButtons = 0x80;
constexpr uint32_t kJoyReturnAll = 0xFF;
constexpr uint32_t kJoyUseDeadZone = 0x800;

// Results of a read: 0 is success, anything else a failure.
constexpr uint32_t kJoyOk = 0;
constexpr uint32_t kJoyNoDriver = 1;       // the joystick subsystem could not be started
constexpr uint32_t kJoyBadParameters = 2;  // unknown joystick id or wrong record size
constexpr uint32_t kJoyUnplugged = 3;      // no joystick at that id

}  // namespace padlink
