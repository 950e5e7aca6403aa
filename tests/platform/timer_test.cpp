#include "form/timer.h"

#include <gtest/gtest.h>

#include "headless/headless_host.h"

namespace plat {
namespace {

TEST(Timer, ArmingStartsTheIntervalAndLateTicksAreNotCaughtUp) {
  HeadlessHost host;
  Timer t(host, 0.01);
  const double t0 = host.now();
  t.setEnabled(true);
  EXPECT_DOUBLE_EQ(t.due(), t0 + 0.01);
  t.setEnabled(true);  // arming an armed timer changes nothing
  EXPECT_DOUBLE_EQ(t.due(), t0 + 0.01);
  const int generation = t.generation();
  host.waitUntil(t0 + 2.0);  // a tick that ran two seconds
  t.ticked(t0 + 0.01);
  EXPECT_DOUBLE_EQ(t.due(), host.now());  // due at once, once
  t.setEnabled(false);
  t.setEnabled(true);
  EXPECT_EQ(t.generation(), generation + 1);
  EXPECT_DOUBLE_EQ(t.due(), host.now() + 0.01);
}

TEST(KeyState, ATapBetweenTwoReadsCountsOnceAndHeldKeysKeepReading) {
  KeyState k;
  k.press(Key::Space);
  k.release(Key::Space);
  EXPECT_TRUE(k.query(Key::Space));
  EXPECT_FALSE(k.query(Key::Space));
  k.press(Key::Up);
  EXPECT_TRUE(k.query(Key::Up));
  EXPECT_TRUE(k.query(Key::Up));
  k.releaseAll();
  EXPECT_FALSE(k.query(Key::Up));
}

TEST(HeadlessHost, WaitsLandOnTimeAndPresentsCostAFrame) {
  HeadlessHost host;
  const double t0 = host.now();
  host.waitUntil(t0 + 0.25);
  EXPECT_NEAR(host.now() - t0, 0.25, 1e-6);
  host.waitUntil(t0);  // already passed: the clock still moves on, by a microsecond
  EXPECT_NEAR(host.now() - t0, 0.250001, 1e-7);
  const double t1 = host.now();
  host.waitForVerticalBlank();  // a present waits for the display's next refresh
  host.show(true, {});
  EXPECT_NEAR(host.now() - t1, 1.0 / 60, 1e-4);
  host.show(false, {});  // a repaint takes no time
  EXPECT_NEAR(host.now() - t1, 1.0 / 60, 1e-4);
  host.timeLimit = host.now() + 1;
  EXPECT_THROW(for (;;) host.idle(), HeadlessStall);
}

}  // namespace
}  // namespace plat
