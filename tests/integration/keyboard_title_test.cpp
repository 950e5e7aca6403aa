// The title's buttons from the keyboard through the real program's host, on SDL's dummy video
// driver: the system's key events reach the window's buttons.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "sdl/sdl_host.h"
#include "shell/run.h"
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

TEST(KeyboardTitle, ShiftTabAndSpaceFromTheSystemContinueTheSavedGame) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  test::TestWorld world;
  world.save = {12, 28, 21, 17, 20, 3, 4, 5, 0};
  world.save.resize(98);
  world.write();
  plat::SdlHost host(kCaption, kScreenWidth, kScreenHeight, nullptr);
  Game g(host, world.folder(), 7);
  // Shift+Tab from "はじめから" wraps round to "つづきから"; Space presses it.
  pushKey(SDL_SCANCODE_TAB, SDL_KEYDOWN, KMOD_LSHIFT);
  pushKey(SDL_SCANCODE_TAB, SDL_KEYUP, KMOD_LSHIFT);
  pushKey(SDL_SCANCODE_SPACE, SDL_KEYDOWN);
  pushKey(SDL_SCANCODE_SPACE, SDL_KEYUP);
  std::thread closer([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  EXPECT_EQ(RunGame(g), ProgramEnd::Reason::FormUnload);
  closer.join();
  EXPECT_EQ(g.TosHP, 12);  // continued, not a new game
  EXPECT_TRUE(g.form.Timer1.Enabled());
}

}  // namespace
}  // namespace veldara
