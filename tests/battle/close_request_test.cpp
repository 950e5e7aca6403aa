// A close of the window, asked for while the game waits inside a tick (a line waiting for the
// confirm key, a timed wait, an animation, a menu, the ending), ends the program there, within
// a frame, without saving: it does not wait for the scene to end.
#include <gtest/gtest.h>

#include <functional>

#include "battle/battle_start.h"
#include "battle_fixture.h"
#include "field/field_mode.h"
#include "program/run.h"

namespace veldara {
namespace {

using plat::Key;

constexpr double kFrame = 0.016667;  // a present costs one display refresh on the test host

class CloseRequest : public test::BattleFixture {
 protected:
  // From the first show or idle at which `now` holds, the close is asked for `after` seconds
  // later; the hooks the test set before go on as they were.
  void closeWhen(std::function<bool()> now, double after = 0) {
    auto check = [this, now = std::move(now), after] {
      if (closeAt >= 0 || !now()) return;
      closeAt = fx.host.now() + after;
      fx.host.requestClose(closeAt);
    };
    fx.host.onShow = [check](const plat::Surface&, bool) { check(); };
    fx.host.onIdle = [check, player = std::move(fx.host.onIdle)](plat::HeadlessHost& h) {
      check();
      if (player) player(h);
    };
  }

  // Runs the program's loop, the window handed to the game, until the program ends.
  ProgramEnd::Reason runToTheEnd(Game& g, const std::function<void()>& first = nullptr) {
    ConnectWindow(g);
    try {
      if (first) first();
      for (;;) RunLoopPass(g);
    } catch (const ProgramEnd& end) {
      return end.reason;
    }
  }

  // The game ended as a close ends it: at once, nothing saved, everything released.
  void expectClosedAtOnce(ProgramEnd::Reason reason) {
    EXPECT_EQ(reason, ProgramEnd::Reason::FormUnload);
    ASSERT_GE(closeAt, 0) << "the moment to close never came";
    EXPECT_LE(fx.host.now() - closeAt, kFrame);
    EXPECT_EQ(fx.world.readFile("save.dat"), saved);
    EXPECT_TRUE(fx.host.headlessSound().buffers.empty());
    EXPECT_EQ(fx.host.headlessSound().terminations, 1);
    EXPECT_FALSE(fx.host.displayOpen);
  }

  // The program from its title, "はじめから" clicked half a second in and every line confirmed.
  Game& newGameFromTheTitle() {
    Game& g = fx.make();
    saved = fx.world.readFile("save.dat");
    const auto [x, y] = test::GameFixture::buttonCentre(0);
    fx.host.click(x, y, fx.host.now() + 0.5);
    fx.confirmLines();
    return g;
  }

  // A beaten boss of `kind` on `map`: the next battle tick is the victory.
  Game& wonBossBattle(int map, int kind) {
    Game& g = newGame();
    g.MapNo = int16_t(map);
    g.form.Timer1.setEnabled(false);
    g.TekiNo = int16_t(kind);
    BossSenStart(g);
    g.TekiHP = 0;
    g.GaugeSide = -1;
    return g;
  }

  double closeAt = -1;
  std::string saved;  // save.dat as the game found it
};

TEST_F(CloseRequest, WhileAStoryLineWaitsForTheConfirmKey) {
  Game& g = newGameFromTheTitle();
  const char* const line = "zu「話したいことって何？」";  // the first line at the river
  closeWhen([&] { return g.form.Label1().visible() && g.form.Text1().text() == line; });
  expectClosedAtOnce(RunGame(g));
  EXPECT_EQ(g.form.Text1().text(), line);  // never confirmed
  EXPECT_FALSE(g.form.Timer1.Enabled());   // the story never reached the field
}

TEST_F(CloseRequest, HalfWayThroughTheNightsTwoSecondPause) {
  Game& g = newGameFromTheTitle();
  double shown = -1;
  closeWhen(
      [&] {
        if (g.form.Text1().text() != "そして、その日の夜・・・") return false;
        shown = fx.host.now();
        return true;
      },
      1.0);
  expectClosedAtOnce(RunGame(g));
  EXPECT_NEAR(fx.host.now() - shown, 1.0, kFrame);  // not the pause's 2 s
  EXPECT_EQ(fx.lines.size(), 1u + 17u);              // the prologue and the riverside talk
}

TEST_F(CloseRequest, DuringTheBattlesOpeningAnimation) {
  Game& g = newGame();
  saved = fx.world.readFile("save.dat");
  // After the step's two frames, half-way through the field's zoom into the battle.
  const int zooming = fx.host.presents + 5;
  closeWhen([&] { return fx.host.presents == zooming; });
  const ProgramEnd::Reason reason = runToTheEnd(g, [&] { stepIntoBattle(g); });
  expectClosedAtOnce(reason);
  EXPECT_LE(fx.host.presents - zooming, 1);  // the frame under way when the close came
  EXPECT_EQ(ArmedMode(g), 0);                // the battle mode was never armed
}

TEST_F(CloseRequest, WhileAnArrowIsHeldInTheFieldMenu) {
  Game& g = newGame();
  saved = fx.world.readFile("save.dat");
  fx.host.tap(Key::Esc, fx.host.now() + 0.1);
  fx.host.keyDown(Key::Down, fx.host.now() + 0.5);  // held: the menu waits for its release
  closeWhen([&] { return g.MenuCursor == 30; }, 0.5);
  expectClosedAtOnce(runToTheEnd(g));
  EXPECT_TRUE(g.form.Ap(4).visible());
}

TEST_F(CloseRequest, DuringTheEndingsRollOfMonsters) {
  Game& g = wonBossBattle(62, 9);
  saved = fx.world.readFile("save.dat");
  fx.confirmLines();
  closeWhen([&] { return g.form.Text3().text() == "暗い所が好き。黒い体は暗やみと見分けがつかない。"; }, 1.0);
  expectClosedAtOnce(runToTheEnd(g));
  EXPECT_EQ(g.NoSave, 0);  // the ending's end was never reached
}

}  // namespace
}  // namespace veldara
