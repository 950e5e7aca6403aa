// The title's buttons from the keyboard through the real program's host, on SDL's dummy video
// driver: the system's key events reach the window's buttons.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "program/run.h"
#include "sdl/sdl_host.h"
#include "test_world.h"

namespace veldara {
namespace {

void pushKey(SDL_Scancode code, Uint32 type, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

// The real program's host, which closes the window once the game walks the field: the run
// loop waits there for the field mode's next tick. Should the keys never start a game, it
// closes the window after a long while, so that the test fails instead of hanging.
class ClosedOnTheField : public plat::SdlHost {
 public:
  using SdlHost::SdlHost;
  static constexpr double kGiveUp = 30;  // seconds since the window was made

  void waitForMessage(double until) override {
    closeWhenDue();
    SdlHost::waitForMessage(until);
  }
  void waitForInputOrMessage(double until) override {
    closeWhenDue();
    SdlHost::waitForInputOrMessage(until);
  }

  Game* game = nullptr;
  bool gaveUp = false;

 private:
  void closeWhenDue() {
    if (closed_ || !game) return;
    const bool walking = game->form.Timer1.Enabled();
    if (!walking && now() < kGiveUp) return;
    gaveUp = !walking;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    closed_ = true;
  }
  bool closed_ = false;
};

TEST(KeyboardTitle, ShiftTabAndSpaceFromTheSystemContinueTheSavedGame) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  test::TestWorld world;
  world.save = {12, 28, 21, 17, 20, 3, 4, 5, 0};
  world.save.resize(98);
  world.write();
  ClosedOnTheField host(kCaption, kScreenWidth, kScreenHeight, nullptr);
  Game g(host, world.folder(), 7);
  host.game = &g;
  // Shift+Tab from "はじめから" wraps round to "つづきから"; Space presses it.
  pushKey(SDL_SCANCODE_TAB, SDL_KEYDOWN, KMOD_LSHIFT);
  pushKey(SDL_SCANCODE_TAB, SDL_KEYUP, KMOD_LSHIFT);
  pushKey(SDL_SCANCODE_SPACE, SDL_KEYDOWN);
  pushKey(SDL_SCANCODE_SPACE, SDL_KEYUP);
  EXPECT_EQ(RunGame(g), ProgramEnd::Reason::FormUnload);
  EXPECT_FALSE(host.gaveUp) << "no game started from the keys";
  EXPECT_EQ(g.TosHP, 12);  // continued, not a new game
  EXPECT_EQ((std::vector<int>{g.MapNo, g.PosX, g.PosY}), (std::vector<int>{3, 4, 5}));
  EXPECT_TRUE(g.form.Timer1.Enabled());
}

}  // namespace
}  // namespace veldara
