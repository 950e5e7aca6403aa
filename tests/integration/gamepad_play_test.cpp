// The real program's layers end to end, without a display: the SDL host on SDL's dummy video
// driver, the built joystick library, and a virtual gamepad that a player moves.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <functional>

#include "pad/deferred_padlink.h"
#include "program/run.h"
#include "sdl/sdl_host.h"
#include "test_world.h"
#include "virtual_joystick.h"

namespace veldara {
namespace {

// The joystick library as the game loads it, with a player who moves the gamepad each time
// the game reads it, by what the game shows: `play(stickRead)` runs before every read of the
// stick (true) or of the buttons (false).
class PlayedPad : public plat::Pad {
 public:
  PlayedPad(std::unique_ptr<plat::DeferredPadlink> library, std::function<void(bool)> play)
      : library_(std::move(library)), play_(std::move(play)) {}
  int32_t JBIGIN() override { return library_->JBIGIN(); }
  int32_t JUDLR(int32_t stick) override {
    play_(true);
    return library_->JUDLR(stick);
  }
  int32_t JB(int32_t stick) override {
    play_(false);
    return library_->JB(stick);
  }

 private:
  std::unique_ptr<plat::DeferredPadlink> library_;
  std::function<void(bool)> play_;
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

// The player acts on what it sees, never on the clock, so that a slow machine only makes the
// game slower. The library reports a button from the second read of its press on.
TEST(GamepadPlay, ButtonOneConfirmsTheStoryTheStickWalksButtonOneOpensTheMenuAndButtonTwoClosesIt) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  test::TestWorld world;
  world.write();
  // Loaded as the program loads it, before SDL starts.
  auto library = std::make_unique<plat::DeferredPadlink>(GAME_DIR);
  plat::SdlHost host(kCaption, kScreenWidth, kScreenHeight, nullptr);
  VirtualJoystick gamepad = VirtualJoystick::gamepad();

  Game* game = nullptr;
  enum class Step { Story, Walk, OpenMenu, CloseMenu, Done } step = Step::Story;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  int storyReads = 0;    // reads of the buttons while a story line waits
  int readsOfB = -1;     // reads of the buttons since B went down; -1 while it is up
  bool menuOpened = false, menuClosedAgain = false;
  int16_t xAfterWalk = 0;
  std::set<std::string> storyLines;
  host.setPad(std::make_unique<PlayedPad>(std::move(library), [&](bool stickRead) {
    Form1& f = game->form;
    if (step == Step::Story) {
      // Each line waits for button 1 to be let go, pressed and let go: A is held for two reads
      // of the buttons and let go for two, over and over.
      if (f.Label1().visible()) {
        storyLines.insert(f.Text1().text());
        gamepad.button(VirtualJoystick::kPadA, storyReads++ % 4 >= 2);
        return;
      }
      gamepad.button(VirtualJoystick::kPadA, false);  // the story is over: the field reads the pad
      step = Step::Walk;
    }
    switch (step) {
      case Step::Walk:  // the stick right until she has made one step
        if (game->PosX == 11) {
          gamepad.axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
          break;
        }
        gamepad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
        xAfterWalk = game->PosX;
        step = Step::OpenMenu;
        [[fallthrough]];
      case Step::OpenMenu:  // A held until the menu shows; it waits for A to be let go
        gamepad.button(VirtualJoystick::kPadA, !f.Ap(4).visible());
        if (f.Timer5.Enabled()) menuOpened = true, step = Step::CloseMenu;
        break;
      case Step::CloseMenu:
        // B goes down before a menu tick reads the stick, so that the tick's two reads of the
        // buttons (confirm, then cancel) see it pressed and then held; it is let go at the
        // third read, where the menu waits for it to be let go.
        if (readsOfB < 0 && stickRead && f.Timer5.Enabled()) {
          gamepad.button(1, true);
          readsOfB = 0;
        }
        if (readsOfB >= 0 && !stickRead && ++readsOfB == 3) gamepad.button(1, false);
        if (f.Timer5.Enabled() || f.Ap(4).visible()) break;
        menuClosedAgain = true;
        SDL_PushEvent(&quit);
        step = Step::Done;
        break;
      default: break;
    }
  }));
  Game g(host, world.folder(), 7);
  game = &g;
  pushClick(184 + 120, 168 + 16);  // "はじめから"
  EXPECT_EQ(RunGame(g), ProgramEnd::Reason::FormUnload);
  EXPECT_EQ(storyLines.size(), 28u);
  EXPECT_EQ(g.LastMuki, 2);  // she walked right
  EXPECT_EQ(xAfterWalk, 12);
  EXPECT_TRUE(menuOpened);
  EXPECT_TRUE(menuClosedAgain);
  EXPECT_EQ(step, Step::Done);
  EXPECT_TRUE(g.form.Timer1.Enabled());  // back on the field
}

}  // namespace
}  // namespace veldara
