// The SDL device under padlink, read through SDL's virtual joysticks (no hardware needed).
#include "sdl_joystick_device.h"

#include <gtest/gtest.h>

#include "virtual_joystick.h"

namespace padlink {
namespace {

class SdlJoystickDeviceTest : public ::testing::Test {
 protected:
  // Shuts SDL down after each test so the next test starts from scratch.
  void TearDown() override { SDL_Quit(); }

  // Reads device `id` with `flags`; the record starts as junk so untouched fields show.
  uint32_t read(uint32_t id, uint32_t flags) {
    // Zeroes the record, then marks the three output fields 0xDEAD, so any field the flags leave
    // out keeps that mark.
    info = JOYINFOEX{};
    info.size = sizeof(JOYINFOEX);
    info.flags = flags;
    info.xPos = info.yPos = info.buttons = 0xDEAD;
    return device.joyGetPosEx(id, info);
  }

  SdlJoystickDevice device;
  JOYINFOEX info{};
};

constexpr uint32_t kAll = kJoyReturnX | kJoyReturnY | kJoyReturnButtons;

// joyConfigChanged succeeds with no device, while reads of ids 0 and 1 both fail.
TEST_F(SdlJoystickDeviceTest, NoDeviceFails) {
  EXPECT_EQ(device.joyConfigChanged(0), kJoyOk);
  EXPECT_NE(read(0, kAll), kJoyOk);
  EXPECT_NE(read(1, kAll), kJoyOk);
}

// A size of 40 is refused with kJoyBadParameters, although the same device read fine just before.
TEST_F(SdlJoystickDeviceTest, RecordOfTheWrongSizeFails) {
  VirtualJoystick pad = VirtualJoystick::gamepad();
  ASSERT_EQ(read(0, kAll), kJoyOk);
  info.size = 40;
  EXPECT_EQ(device.joyGetPosEx(0, info), kJoyBadParameters);
}

struct AxisCase {
  Sint16 value;
  uint32_t flags;
  uint32_t position;
};

// Position is value + 32768: -32768 gives 0, 0 gives 32768 and 3000 gives 35768. With
// kJoyUseDeadZone any value within 4095 of 0 reads 32768, and larger values are not rescaled: 4096
// gives 36864 and -20000 gives 12768. Both axes get the same value, so x and y are checked alike.
TEST_F(SdlJoystickDeviceTest, AxesRunFromZeroTo65535WithASmallDeadZone) {
  VirtualJoystick stick = VirtualJoystick::plain();
  const AxisCase cases[] = {
      {-32768, kAll, 0},        {32767, kAll, 65535},         {0, kAll, 32768},
      {3000, kAll, 35768},      {3000, kAll | kJoyUseDeadZone, 32768},
      {-3000, kAll | kJoyUseDeadZone, 32768}, {-20000, kAll | kJoyUseDeadZone, 12768},
      // The dead zone ends at 4096 from the middle, on either side: 4095 is still the middle.
      {4095, kAll | kJoyUseDeadZone, 32768},  {4096, kAll | kJoyUseDeadZone, 36864},
      {-4095, kAll | kJoyUseDeadZone, 32768}, {-4096, kAll | kJoyUseDeadZone, 28672},
  };
  for (const AxisCase& c : cases) {
    stick.axis(0, c.value);
    stick.axis(1, c.value);
    ASSERT_EQ(read(0, c.flags), kJoyOk);
    EXPECT_EQ(info.xPos, c.position) << "value " << c.value << " flags " << c.flags;
    EXPECT_EQ(info.yPos, c.position) << "value " << c.value << " flags " << c.flags;
  }
}

// The hat at left-down sets x to 0 and y to 65535 while both axes are at rest. Buttons 0 and 2 set
// bits 0 and 2.
TEST_F(SdlJoystickDeviceTest, PlainJoystickHatOverridesTheAxesAndButtonsZeroToThreeAreBits) {
  VirtualJoystick stick = VirtualJoystick::plain();
  stick.hat(SDL_HAT_LEFTDOWN);
  stick.button(0, true);
  stick.button(2, true);
  ASSERT_EQ(read(0, kAll), kJoyOk);
  EXPECT_EQ(info.xPos, 0u);
  EXPECT_EQ(info.yPos, 65535u);
  EXPECT_EQ(info.buttons, 0b101u);
}

// A is bit 0 and Y is bit 3, giving 0b1001. Start adds no bit, and the right stick moves nothing.
TEST_F(SdlJoystickDeviceTest, GamepadUsesLeftStickDpadAndAbxy) {
  VirtualJoystick pad = VirtualJoystick::gamepad();
  pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
  pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
  pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);  // other axes move nothing
  pad.button(VirtualJoystick::kPadA, true);
  pad.button(VirtualJoystick::kPadY, true);
  pad.button(VirtualJoystick::kPadStart, true);  // not one of buttons 1..4
  ASSERT_EQ(read(0, kAll), kJoyOk);
  EXPECT_EQ(info.xPos, 0u);
  EXPECT_EQ(info.yPos, 65535u);
  EXPECT_EQ(info.buttons, 0b1001u);

  // With the left stick back at 0, the d-pad's right and up buttons set x to 65535 and y to 0.
  pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  pad.button(VirtualJoystick::kPadRight, true);
  pad.button(VirtualJoystick::kPadUp, true);
  ASSERT_EQ(read(0, kAll), kJoyOk);
  EXPECT_EQ(info.xPos, 65535u);
  EXPECT_EQ(info.yPos, 0u);
}

// A buttons-only read leaves x at 0xDEAD, and an axes-only read leaves buttons at 0xDEAD.
TEST_F(SdlJoystickDeviceTest, FillsOnlyWhatTheFlagsAskFor) {
  VirtualJoystick pad = VirtualJoystick::gamepad();
  pad.button(VirtualJoystick::kPadA, true);
  ASSERT_EQ(read(0, kJoyReturnButtons), kJoyOk);
  EXPECT_EQ(info.buttons, 1u);
  EXPECT_EQ(info.xPos, 0xDEADu);
  ASSERT_EQ(read(0, kJoyReturnX | kJoyReturnY), kJoyOk);
  EXPECT_EQ(info.xPos, 32768u);
  EXPECT_EQ(info.buttons, 0xDEADu);
}

// Id 1 reads the plain stick at full right, and id 0 reads the gamepad at rest, 32768.
TEST_F(SdlJoystickDeviceTest, IdOneIsTheSecondDevice) {
  VirtualJoystick first = VirtualJoystick::gamepad();
  VirtualJoystick second = VirtualJoystick::plain();
  second.axis(0, 32767);
  ASSERT_EQ(read(1, kAll), kJoyOk);
  EXPECT_EQ(info.xPos, 65535u);
  ASSERT_EQ(read(0, kAll), kJoyOk);
  EXPECT_EQ(info.xPos, 32768u);
}

// A device plugged in after a failed read is found at id 0. Reads fail again once it leaves scope,
// and a new device at that index reads its own axis, giving 0.
TEST_F(SdlJoystickDeviceTest, FindsADevicePluggedInLaterAndFailsOnceItIsGone) {
  ASSERT_NE(read(0, kAll), kJoyOk);
  {
    VirtualJoystick pad = VirtualJoystick::gamepad();
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    ASSERT_EQ(read(0, kAll), kJoyOk);
    EXPECT_EQ(info.xPos, 65535u);
  }
  EXPECT_NE(read(0, kAll), kJoyOk);
  // A new device at the same index is opened afresh.
  VirtualJoystick stick = VirtualJoystick::plain();
  stick.axis(0, -32768);
  ASSERT_EQ(read(0, kAll), kJoyOk);
  EXPECT_EQ(info.xPos, 0u);
}

}  // namespace
}  // namespace padlink
