// The real program's layers end to end, without a display: the SDL host on SDL's dummy video
// driver, the built joystick library, and a virtual gamepad that a player moves.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <functional>

#include "pad/deferred_padlink.h"
#include "sdl/sdl_host.h"
#include "shell/run.h"
#include "test_world.h"
#include "virtual_joystick.h"

namespace veldara {
namespace {

// The joystick library as the game loads it, with a player who moves the gamepad according
// to the clock each time the game reads it.
class PlayedPad : public plat::Pad {
 public:
  PlayedPad(plat::Host& host, std::function<void(double)> play)
      : library_(GAME_DIR), host_(host), play_(std::move(play)) {}
  int32_t JBIGIN() override { return library_.JBIGIN(); }
  int32_t JUDLR(int32_t stick) override {
    play_(host_.now());
    return library_.JUDLR(stick);
  }
  int32_t JB(int32_t stick) override {
    play_(host_.now());
    return library_.JB(stick);
  }

 private:
  plat::DeferredPadlink library_;
  plat::Host& host_;
  std::function<void(double)> play_;
};

void pushClick(int x, int y) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
}

TEST(GamepadPlay, ButtonOneConfirmsTheStoryTheStickWalksButtonOneOpensTheMenuAndButtonTwoClosesIt) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  test::TestWorld world;
  world.write();
  plat::SdlHost host(kCaption, kScreenWidth, kScreenHeight, nullptr);
  VirtualJoystick gamepad = VirtualJoystick::gamepad();

  Game* game = nullptr;
  double firstRead = -1;
  bool menuOpened = false, menuClosedAgain = false, quitSent = false;
  int16_t xAfterWalk = 0;
  std::set<std::string> storyLines;
  host.setPad(std::make_unique<PlayedPad>(host, [&](double now) {
    // The opening story reads the stick only while a line waits: button A, pressed and let go
    // every 80 ms, confirms each line.
    if (firstRead < 0 && game->form.Label1().visible()) {
      storyLines.insert(game->form.Text1().text());
      gamepad.button(VirtualJoystick::kPadA, std::fmod(now, 0.08) < 0.04);
      return;
    }
    if (firstRead < 0) firstRead = now;
    const double t = now - firstRead;
    gamepad.axis(SDL_CONTROLLER_AXIS_LEFTX, t < 0.4 ? 32767 : 0);
    if (t >= 0.6 && xAfterWalk == 0) xAfterWalk = game->PosX;
    gamepad.button(VirtualJoystick::kPadA, t >= 0.7 && t < 0.9);
    if (game->form.Timer5.Enabled()) menuOpened = true;
    gamepad.button(1, t >= 1.1 && t < 1.3);  // B: button 2
    if (menuOpened && !game->form.Timer5.Enabled() && !game->form.Ap(4).visible()) menuClosedAgain = true;
    if (t >= 1.6 && !quitSent) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
      quitSent = true;
    }
  }));
  Game g(host, world.folder(), 7);
  game = &g;
  pushClick(184 + 120, 168 + 16);  // "はじめから"
  EXPECT_EQ(RunGame(g), ProgramEnd::Reason::FormUnload);
  EXPECT_EQ(storyLines.size(), 28u);
  EXPECT_GT(firstRead, 0);
  EXPECT_EQ(g.LastMuki, 2);  // she walked right
  EXPECT_NE(xAfterWalk, 11);
  EXPECT_TRUE(menuOpened);
  EXPECT_TRUE(menuClosedAgain);
  EXPECT_TRUE(g.form.Timer1.Enabled());  // back on the field
}

}  // namespace
}  // namespace veldara
