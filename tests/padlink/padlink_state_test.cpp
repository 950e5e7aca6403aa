// The state machine and codes of padlink, driven through a fake device.
#include "padlink_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "fake_joystick_device.h"

namespace padlink {
namespace {

// The flags each kind of read must carry, compared as whole values: a direction read, JBIGIN's
// capture read of both sticks, and a single button read.
constexpr uint32_t kDirectionFlags = 0x803;
constexpr uint32_t kCaptureFlags = 0x8FF;
constexpr uint32_t kButtonFlags = 0x80;

// device is declared before pad, so it is built first. Both sticks start absent until plugIn.
class PadlinkStateTest : public ::testing::Test {
 protected:
  // Plugs in stick `id` resting at (x, y) with no button down.
  void plugIn(int id, uint32_t x = 32767, uint32_t y = 32767) {
    // Assigns a whole new FakeStick, so buttons and failingReads go back to 0.
    device.sticks[id] = FakeStick{.present = true, .x = x, .y = y};
  }
  // Stick 1's direction code with the stick at (x, y).
  int32_t codeAt(uint32_t x, uint32_t y) {
    // Moves stick 0 only, which is the stick that selector 1 reads.
    device.sticks[0].x = x;
    device.sticks[0].y = y;
    return pad.JUDLR(1);
  }

  FakeJoystickDevice device;
  PadlinkState pad{device};
};

// The configuration change comes before any read. Then there is one capture read per stick, id 0
// and then id 1, each with a 52-byte record.
TEST_F(PadlinkStateTest, JbiginTakesUpTheConfigurationThenCapturesBothSticks) {
  plugIn(0);
  plugIn(1);
  EXPECT_EQ(pad.JBIGIN(), 2);
  EXPECT_EQ(device.configChanges, 1);
  EXPECT_EQ(device.readsBeforeConfigChange, 0u);
  ASSERT_EQ(device.reads.size(), 2u);
  for (uint32_t id = 0; id < 2; ++id) {
    EXPECT_EQ(device.reads[id].id, id);
    EXPECT_EQ(device.reads[id].flags, kCaptureFlags);
    EXPECT_EQ(device.reads[id].size, 52u);
  }
}

struct DirectionCase {
  uint32_t x, y;
  int32_t code;
};

// Centre 32767: half is 16383, so left at x <= 16383 and right at x >= 49150.
TEST_F(PadlinkStateTest, DirectionCodesAroundACapturedCentre) {
  plugIn(0, 32767, 32767);
  pad.JBIGIN();
  // The last two cases sit one step inside both thresholds, so they stay at the centre, 5.
  const DirectionCase cases[] = {
      {16383, 16383, 1}, {16383, 32767, 2}, {0, 65535, 3},         {32767, 0, 4},
      {32767, 32767, 5}, {32767, 49150, 6}, {49150, 16383, 7},     {65535, 32767, 8},
      {49150, 49150, 9}, {16384, 49149, 5}, {49149, 16384, 5},
  };
  for (const DirectionCase& c : cases) {
    EXPECT_EQ(codeAt(c.x, c.y), c.code) << "x " << c.x << " y " << c.y;
    EXPECT_EQ(device.reads.back().flags, kDirectionFlags);
    EXPECT_EQ(device.reads.back().size, 52u);
  }
}

TEST_F(PadlinkStateTest, EachAxisUsesItsOwnCentre) {
  plugIn(0, 20000, 40000);  // x: left <= 10000, right >= 30000; y: up <= 20000, down >= 60000
  pad.JBIGIN();
  EXPECT_EQ(codeAt(10000, 40000), 2);
  EXPECT_EQ(codeAt(10001, 40000), 5);
  EXPECT_EQ(codeAt(30000, 40000), 8);
  EXPECT_EQ(codeAt(20000, 20000), 4);
  EXPECT_EQ(codeAt(20000, 59999), 5);
  EXPECT_EQ(codeAt(20000, 60000), 6);
}

struct AxisCase {
  int32_t position, center, direction;
};

// axisDirection gives -1 when position <= center / 2, using C++ division, so -7 / 2 is -3.
// Otherwise it gives 1 when position >= center + center / 2, and 0 in all other cases. The left
// test comes first, and this decides where the ranges of negative or zero centres overlap: -3
// against -7 is <= -3, so it gives -1 even though it is also >= -10.
TEST(AxisDirectionTest, HalvesTheCentreTowardsZero) {
  const AxisCase cases[] = {
      {3, 7, -1},  {4, 7, 0},    {9, 7, 0},   {10, 7, 1},   // half of 7 is 3
      {-3, -7, -1}, {-2, -7, 1}, {-4, -7, -1},              // half of -7 is -3, not -4
      {0, 0, -1},  {1, 0, 1},    {-5, 0, -1},               // centre 0 never reports the middle
  };
  for (const AxisCase& c : cases) {
    EXPECT_EQ(axisDirection(c.position, c.center), c.direction) << c.position << " against " << c.center;
  }
}

struct ButtonCase {
  const char* name;
  std::vector<bool> button1Down;  // at each poll
  std::vector<int32_t> masks;     // JB(1) after each poll
};

// Across these cases a press is reported when button 1 is down at this poll and was also down at
// either of the two polls before. Calling JBIGIN before each case clears that history.
TEST_F(PadlinkStateTest, ButtonOneIsReportedFromItsSecondPollInARow) {
  const ButtonCase cases[] = {
      {"held then released", {1, 1, 1, 0, 0}, {0, 1, 1, 0, 0}},
      {"a single tap", {1, 0, 0}, {0, 0, 0}},
      {"pressed again right after the release", {1, 1, 0, 1, 1}, {0, 1, 0, 1, 1}},
      {"released for one poll after its first", {1, 0, 1, 1}, {0, 0, 1, 1}},
      {"released for two polls", {1, 1, 0, 0, 1, 1}, {0, 1, 0, 0, 0, 1}},
  };
  plugIn(0);
  for (const ButtonCase& c : cases) {
    pad.JBIGIN();
    for (size_t poll = 0; poll < c.masks.size(); ++poll) {
      device.sticks[0].buttons = c.button1Down[poll] ? 1 : 0;
      EXPECT_EQ(pad.JB(1), c.masks[poll]) << c.name << ", poll " << poll + 1;
    }
  }
}

// Each value is held over two polls, so the second poll returns its bits unchanged.
TEST_F(PadlinkStateTest, MaskHoldsEveryHeldButton) {
  const uint32_t held[] = {0b0011, 0b0100, 0b1000, 0b1111};
  plugIn(0);
  for (uint32_t buttons : held) {
    pad.JBIGIN();
    device.sticks[0].buttons = buttons;
    EXPECT_EQ(pad.JB(1), 0);
    EXPECT_EQ(pad.JB(1), static_cast<int32_t>(buttons));
  }
}

// One JB call makes four reads of stick 0, one per button, and each read asks for buttons only.
TEST_F(PadlinkStateTest, JbReadsEachButtonSeparately) {
  plugIn(0);
  pad.JB(1);
  ASSERT_EQ(device.reads.size(), 4u);
  for (const FakeRead& read : device.reads) {
    EXPECT_EQ(read.id, 0u);
    EXPECT_EQ(read.flags, kButtonFlags);
    EXPECT_EQ(read.size, 52u);
  }
}

// After JBIGIN the button that is still held starts over: 0, then 1.
TEST_F(PadlinkStateTest, JbiginClearsTheButtonStates) {
  plugIn(0);
  device.sticks[0].buttons = 1;
  pad.JB(1);
  ASSERT_EQ(pad.JB(1), 1);
  pad.JBIGIN();
  EXPECT_EQ(pad.JB(1), 0);
  EXPECT_EQ(pad.JB(1), 1);
}

// There are five failing reads. JUDLR uses one and reads centre 5 whatever (0, 0) says, and JB's
// four reads use the rest and return 0 instead of the junk mask.
TEST_F(PadlinkStateTest, FailedReadReportsCentreAndKeepsTheButtonState) {
  plugIn(0, 32767, 32767);
  pad.JBIGIN();
  device.sticks[0].buttons = 1;
  pad.JB(1);
  ASSERT_EQ(pad.JB(1), 1);

  device.sticks[0].failingReads = 5;
  EXPECT_EQ(codeAt(0, 0), 5);
  EXPECT_EQ(pad.JB(1), 0);
  // Button 1 was stored as held, so it counts at once when reads work again.
  EXPECT_EQ(pad.JB(1), 1);
}

// A single failing read drops only bit 0 from that poll, so 3 becomes 2 and then 3 again.
TEST_F(PadlinkStateTest, FailedReadOfOneButtonLeavesOnlyItOut) {
  plugIn(0);
  device.sticks[0].buttons = 0b11;
  pad.JB(1);
  ASSERT_EQ(pad.JB(1), 3);
  device.sticks[0].failingReads = 1;  // the read for button 1
  EXPECT_EQ(pad.JB(1), 2);
  EXPECT_EQ(pad.JB(1), 3);
}

// JBIGIN returns 2 even with no stick present.
TEST_F(PadlinkStateTest, NoJoystickReadsCentreAndNoButton) {
  EXPECT_EQ(pad.JBIGIN(), 2);
  for (int poll = 0; poll < 3; ++poll) {
    EXPECT_EQ(pad.JUDLR(1), 5);
    EXPECT_EQ(pad.JB(1), 0);
  }
}

// Selector 1 reads stick 0, while selectors 2, 0, -1 and 3 all read stick 1.
TEST_F(PadlinkStateTest, SelectorOneReadsTheFirstJoystickAnyOtherTheSecond) {
  plugIn(0, 32767, 32767);
  plugIn(1, 32767, 32767);
  pad.JBIGIN();
  device.sticks[0].x = 0;      // first stick left
  device.sticks[1].x = 65535;  // second stick right
  device.sticks[1].buttons = 0b10;
  EXPECT_EQ(pad.JUDLR(1), 2);
  for (int32_t selector : {2, 0, -1, 3}) {
    EXPECT_EQ(pad.JUDLR(selector), 8) << "selector " << selector;
    EXPECT_EQ(device.reads.back().id, 1u) << "selector " << selector;
  }
  // Each stick keeps its own button states.
  EXPECT_EQ(pad.JB(0), 0);
  // JB(0) and JB(2) share stick 1's history: it gives 0 at its first poll and 2 at its second.
  // JB(1) reads stick 0, which has no buttons down.
  EXPECT_EQ(pad.JB(1), 0);
  EXPECT_EQ(pad.JB(2), 2);
  EXPECT_EQ(pad.JB(1), 0);
}

TEST_F(PadlinkStateTest, StickPluggedInAfterJbiginHasCentreZero) {
  plugIn(0);
  pad.JBIGIN();  // captures 32767
  device.sticks[0].present = false;
  pad.JBIGIN();  // the failed read resets the centre to 0
  plugIn(0);
  // Against centres of 0, a value of 0 counts as left and up (1), and any positive value counts as
  // right or down. So (0, 32767) gives 3 and (1, 1) gives 9.
  const DirectionCase cases[] = {{0, 0, 1}, {0, 32767, 3}, {1, 1, 9}, {32767, 0, 7}, {65535, 65535, 9}};
  for (const DirectionCase& c : cases) EXPECT_EQ(codeAt(c.x, c.y), c.code) << "x " << c.x << " y " << c.y;
}

// Before any JBIGIN the centres are 0, so rest at 32767 reads right and down, 9. The button
// history also starts empty.
TEST_F(PadlinkStateTest, WorksBeforeJbiginWithCentresZeroAndButtonsUp) {
  plugIn(0, 32767, 32767);
  device.sticks[0].buttons = 1;
  EXPECT_EQ(pad.JUDLR(1), 9);
  EXPECT_EQ(pad.JB(1), 0);
  EXPECT_EQ(pad.JB(1), 1);
}

}  // namespace
}  // namespace padlink
