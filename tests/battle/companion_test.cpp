#include <gtest/gtest.h>

#include "battle/colour_flash.h"
#include "battle/companion_volleys.h"
#include "frame_script.h"

namespace veldara {
namespace {

using test::FrameScript;
using test::Rect;

// dad's shot, painted solid over its 10 x 20 picture.
constexpr uint32_t kDadShot = 0xE0E020;

class CompanionAnimations : public test::AnimationFixture {
 protected:
  void SetUp() override {
    AnimationFixture::SetUp();
    paint(29, {{0, 0, 10, 20}}, {kDadShot});
  }
};

TEST_F(CompanionAnimations, TheShotVolleyCrossesFourShotsAtTheMiddleInNineFrames) {
  FrameScript s;
  s.stage("volley");
  for (int i = 0; i <= 240; i += 30) {
    s.sentouH();
    for (const Rect& shot : {Rect{240, i, 10, 20}, {260, 240 - i, 10, 20}, {200, i, 10, 20}, {220, 240 - i, 10, 20}})
      s.copy(kDadShot, shot);
    s.present(0.005);
  }
  s.sentouH();
  EXPECT_EQ(s.presents(), 9 * 2 + 1);
  EXPECT_EQ(play(s, [&] { ShotVolley(*g); }), 0u);
}

TEST_F(CompanionAnimations, TheBubbliVolleyFliesTwoShotsInSevenFramesAndEndsOnItsLast) {
  FrameScript s;
  s.stage("volley");
  for (int i = 0; i <= 240; i += 40) {
    s.sentouH();
    s.copy(kDadShot, {240, i, 10, 20});
    s.copy(kDadShot, {220, 240 - i, 10, 20});
    s.present(0.005);
  }
  EXPECT_EQ(s.presents(), 7 * 2);
  EXPECT_EQ(play(s, [&] { BubbliVolley(*g); }), 0u);
}

TEST_F(CompanionAnimations, TheColourFlashesShowTheirColourOverTheWholeScreenPassByPass) {
  const struct {
    int32_t rgb;
    uint32_t shown;
    int passes;
  } cases[] = {{kFlashTeal, 0x004040, 2}, {kFlashGrey, 0x404040, 3}, {kFlashGreen, 0x008000, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    FrameScript s;
    s.stage("flash");
    for (int pass = 0; pass < c.passes; ++pass) {
      s.clear(c.shown);
      s.present(0.01);
      s.sentouH();
      s.present(0.01);  // the scene presented once more
    }
    s.sentouH();
    EXPECT_EQ(play(s, [&] { ColourFlash(*g, c.rgb, c.passes); }), 0u);
  }
}

}  // namespace
}  // namespace veldara
