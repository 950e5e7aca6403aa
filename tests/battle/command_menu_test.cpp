#include "battle/command_menu.h"

#include "battle/battle_start.h"

#include "battle_fixture.h"
#include "program/run.h"
#include "shell/input.h"

namespace veldara {
namespace {

using test::BattleFixture;

class CommandMenu : public BattleFixture {
 protected:
  // A random battle with the menu open, the heroine holding bombs 2 and 9 (lines 0, 2, 9, 10).
  Game& menuWithBombs2And9() {
    fx.world.enemies[6].hp = 3000;
    Game& g = newGame();
    g.BombNum[2] = 1;
    g.BombNum[9] = 1;
    fx.world.maps[5].enemies = {6, 6, 6};
    g.MapEnemy[5][0] = g.MapEnemy[5][1] = g.MapEnemy[5][2] = 6;
    stepIntoBattle(g);
    runToMenu(g);
    return g;
  }
  // A key pressed and let go before the next CommandMode tick; returns how long the tick took
  // in microseconds.
  int64_t tapThenTick(Game& g, Key k) {
    fx.tapNow(k);
    const double due = g.form.Timer3.due();
    nextTick(g);
    return std::llround((fx.host.now() - due) * 1e6);
  }
  // The cursor image shown; exactly one must be.
  static int ShownCursor(Game& g) {
    int shown = -1;
    for (int k = 0; k <= 10; ++k)
      if (g.form.Image1(k).visible()) {
        EXPECT_EQ(shown, -1) << "two cursors";
        shown = k;
      }
    return shown;
  }
};

TEST_F(CommandMenu, TheCursorVisitsTheShownLinesOnlyAndWrapsAtBothEnds) {
  Game& g = menuWithBombs2And9();
  std::vector<int> down, up;
  // Each move waits 0.05 s (the key is let go already, so no wait for its release); the wait
  // and the tick's start each land on the next microsecond.
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(tapThenTick(g, Key::Down), 50'001, 1);
    down.push_back(ShownCursor(g));
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(tapThenTick(g, Key::Up), 50'001, 1);
    up.push_back(ShownCursor(g));
  }
  EXPECT_EQ(down, (std::vector<int>{2, 9, 10, 0}));
  EXPECT_EQ(up, (std::vector<int>{10, 9, 2, 0}));
  EXPECT_EQ(g.MenuCursor, 0);
}

TEST_F(CommandMenu, WithAttackTheOnlyLineTheCursorStays) {
  Game& g = newGame();
  g.form.Timer1.setEnabled(false);
  g.TekiNo = 8;
  BossSenStart(g);
  runToMenu(g);
  tapThenTick(g, Key::Down);
  tapThenTick(g, Key::Up);
  EXPECT_EQ(ShownCursor(g), 0);
  EXPECT_EQ(ArmedMode(g), 3);
}

TEST_F(CommandMenu, AHeldKeyMovesOneLineAndAHeldStickMovesOnEveryTick) {
  Game& g = menuWithBombs2And9();
  const double t = fx.host.now();
  fx.host.keyDown(Key::Down, t);
  fx.host.keyUp(Key::Down, t + 0.5);
  runUntil(g, [&] { return fx.host.now() > t + 0.6; });
  EXPECT_EQ(ShownCursor(g), 2);
  // The stick is not waited for: each tick moves again after its 0.05 s.
  fx.host.padDirection(6, t + 0.6);
  fx.host.padDirection(5, t + 0.6 + 0.17);
  runUntil(g, [&] { return fx.host.now() > t + 0.9; });
  EXPECT_EQ(ShownCursor(g), 0);  // 9, 10, 0: three ticks of 0.05 s and 0.01 s
  EXPECT_EQ(ArmedMode(g), 3);
}

TEST_F(CommandMenu, ASpacePressMadeWhileTheGaugesRanDoesNotConfirm) {
  fx.world.enemies[6].hp = 3000;
  fx.world.maps[5].enemies = {6, 6, 6};
  Game& g = newGame();
  stepIntoBattle(g);
  fx.tapNow(Key::Space);  // pressed and let go before the menu opens
  runToMenu(g);
  nextTick(g);
  EXPECT_EQ(ArmedMode(g), 3);
  EXPECT_TRUE(g.form.Ap(2).visible());
}

TEST_F(CommandMenu, SpaceStillHeldWhenTheMenuOpensConfirmsTheAttackAtOnce) {
  fx.world.enemies[6].hp = 3000;
  fx.world.maps[5].enemies = {6, 6, 6};
  Game& g = newGame();
  stepIntoBattle(g);
  fx.host.keys().press(Key::Space);
  runToMenu(g);
  nextTick(g);
  fx.host.keys().release(Key::Space);
  EXPECT_EQ(g.SentouCmd, 0);
  EXPECT_EQ(g.form.Text1().text(), "zuの攻撃！");
  EXPECT_EQ(ArmedMode(g), 2);
}

TEST_F(CommandMenu, AConfirmClosesTheMenuAndPlaysTheLineUnderTheCursor) {
  Game& g = menuWithBombs2And9();
  fx.tapNow(Key::Down);
  fx.tapNow(Key::Space);
  nextTick(g);  // one tick: down to line 2, then the confirm
  EXPECT_EQ(g.SentouCmd, 2);
  EXPECT_EQ(g.BombNum[2], 0);
  EXPECT_FALSE(g.form.Ap(2).visible());
  for (int k = 0; k <= 10; ++k) {
    EXPECT_FALSE(g.form.Text2(k).visible()) << k;
    EXPECT_FALSE(g.form.Image1(k).visible()) << k;
  }
  EXPECT_EQ(g.form.Text1().text(), "zuはライトボムを投げつけた！");
  EXPECT_EQ(ArmedMode(g), 2);
  // The last light bomb is gone: the next menu shows 0, 9 and 10.
  runToMenu(g);
  EXPECT_FALSE(g.form.Text2(2).visible());
  EXPECT_TRUE(g.form.Text2(9).visible());
}

TEST_F(CommandMenu, ButtonOneConfirmsAndTheStickMovesTheCursor) {
  Game& g = menuWithBombs2And9();
  fx.host.headlessPad().direction = 4;  // up: to the escape
  nextTick(g);
  fx.host.headlessPad().direction = 5;
  EXPECT_EQ(ShownCursor(g), 10);
  fx.host.headlessPad().buttons = 1;
  nextTick(g);
  fx.host.headlessPad().buttons = 0;
  EXPECT_EQ(g.SentouCmd, 10);
  EXPECT_EQ(ArmedMode(g), 1);  // she ran
}

}  // namespace
}  // namespace veldara
