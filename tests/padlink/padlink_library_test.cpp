// The built libpadlink.so, loaded by the game's loader and read through SDL's virtual joysticks.
#include "pad/padlink_library.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "virtual_joystick.h"

namespace {

// Like the game: the library is loaded before SDL starts, SDL runs for video only, and padlink
// starts the joystick subsystem itself.
class PadlinkLibraryTest : public ::testing::Test {
 protected:
  // Loads the library before SDL_Init and starts SDL for video only. The joystick subsystem
  // therefore stays down until the library's JBIGIN starts it, as the first test checks.
  void SetUp() override {
    pad = plat::PadlinkLibrary::load(GAME_DIR);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  // Releases the library while SDL is still up, in the reverse of the order SetUp made them.
  void TearDown() override {
    pad.reset();
    SDL_Quit();
  }

  std::unique_ptr<plat::PadlinkLibrary> pad;
};

// With no joystick every code is the code of rest: JBIGIN gives 2, JUDLR gives 5 for the centre
// and JB gives 0 for no button.
TEST_F(PadlinkLibraryTest, WithoutAJoystickReadsCentreAndNoButton) {
  EXPECT_EQ(pad->path(), std::string(GAME_DIR) + "/libpadlink.so");
  ASSERT_FALSE(SDL_WasInit(SDL_INIT_JOYSTICK));
  EXPECT_EQ(pad->JBIGIN(), 2);
  EXPECT_TRUE(SDL_WasInit(SDL_INIT_JOYSTICK));
  EXPECT_EQ(pad->JUDLR(1), 5);
  EXPECT_EQ(pad->JB(1), 0);
}

// Codes run 1 to 9 with three codes per x column, 3 * (x + 1) + (y + 1) + 1 for x and y in -1..1.
// Left alone is 0 + 1 + 1 = 2, up is 4, down is 6 and right is 8. Button A reads 0 at its first
// read and 1 from its second.
TEST_F(PadlinkLibraryTest, GamepadStickMovesTheCodesAndButtonOneConfirmsFromItsSecondPoll) {
  VirtualJoystick gamepad = VirtualJoystick::gamepad();
  ASSERT_EQ(pad->JBIGIN(), 2);
  EXPECT_EQ(pad->JUDLR(1), 5);

  gamepad.axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  EXPECT_EQ(pad->JUDLR(1), 2);
  gamepad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  gamepad.axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
  EXPECT_EQ(pad->JUDLR(1), 4);
  gamepad.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  gamepad.button(VirtualJoystick::kPadDown, true);
  EXPECT_EQ(pad->JUDLR(1), 6);
  gamepad.button(VirtualJoystick::kPadDown, false);
  gamepad.axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
  EXPECT_EQ(pad->JUDLR(1), 8);

  gamepad.button(VirtualJoystick::kPadA, true);
  EXPECT_EQ(pad->JB(1), 0);
  EXPECT_EQ(pad->JB(1), 1);
  EXPECT_EQ(pad->JB(1), 1);
  gamepad.button(VirtualJoystick::kPadA, false);
  EXPECT_EQ(pad->JB(1), 0);
}

// JUDLR(2) and JB(0) both read the second joystick. Its hat at right-up gives 7, and its button 1
// shows as bit value 2 from the second read. JB(1) reads the idle first gamepad.
TEST_F(PadlinkLibraryTest, SecondJoystickAnswersOtherSelectors) {
  VirtualJoystick first = VirtualJoystick::gamepad();
  VirtualJoystick second = VirtualJoystick::plain();
  pad->JBIGIN();
  second.hat(SDL_HAT_RIGHTUP);
  second.button(1, true);
  EXPECT_EQ(pad->JUDLR(1), 5);
  EXPECT_EQ(pad->JUDLR(2), 7);
  EXPECT_EQ(pad->JB(0), 0);
  EXPECT_EQ(pad->JB(0), 2);
  EXPECT_EQ(pad->JB(1), 0);
}

// JBIGIN found no stick, so both centres are 0. Rest at 32768 then counts as right and down (9),
// and full left-up gives 1.
TEST_F(PadlinkLibraryTest, StickPluggedInAfterJbiginHasCentreZero) {
  pad->JBIGIN();
  VirtualJoystick gamepad = VirtualJoystick::gamepad();
  EXPECT_EQ(pad->JUDLR(1), 9);  // at rest, yet right and down of centre 0
  gamepad.axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
  gamepad.axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
  EXPECT_EQ(pad->JUDLR(1), 1);
}

// PARTIAL_DIR exists but this folder under it does not, so the load fails on the missing file.
TEST(PadlinkLibraryLoadTest, MissingLibraryThrowsNamingThePath) {
  const std::string folder = std::string(PARTIAL_DIR) + "/no-such-folder";
  try {
    plat::PadlinkLibrary::load(folder);
    FAIL() << "loaded a library that is not there";
  } catch (const plat::PadlinkError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(folder + "/libpadlink.so"), std::string::npos) << message;
    EXPECT_NE(message.find("the file is missing or cannot be opened"), std::string::npos) << message;
  }
}

// The stand-in library there exports JBIGIN and JUDLR, not JB.
TEST(PadlinkLibraryLoadTest, LibraryWithoutAFunctionOfTheGameIsRefused) {
  try {
    plat::PadlinkLibrary::load(PARTIAL_DIR);
    FAIL() << "loaded a library without JB";
  } catch (const plat::PadlinkError& e) {
    EXPECT_EQ(e.what(), "cannot load the joystick library " + std::string(PARTIAL_DIR) +
                            "/libpadlink.so: it has no function JB");
  }
}

}  // namespace
