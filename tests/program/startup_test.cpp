/*
 * Checks the game's start against its saved game: what the title shows, which title buttons are
 * enabled, when the window first shows, and what a new or continued game sets up. Each test builds
 * a GameFixture, fills its `world.save` where needed, and then loads the title or starts from
 * button 0 or button 1. The saved game is a list of 98 ints: nine head values, then
 * `BombNum[1..9]`, then `IventFlag[1..80]`. The first draw of the seeded `Random` fixes the first
 * battle counter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game_fixture.h"
#include "program/run.h"
#include "program/startup.h"
#include "shell/input.h"

namespace veldara {
namespace {

using test::GameFixture;

// Every control but the title buttons, with whether it is shown (it and its parents visible).
std::vector<std::string> shownControls(Form1& f) {
  std::vector<std::string> shown;
  // A control counts only when `shown()` holds, so a visible control under a hidden parent is left
  // out.
  auto check = [&](plat::Control& c, const std::string& name) {
    if (c.shown()) shown.push_back(name);
  };
  check(f.Image2(), "Image2");
  for (int i = 0; i < 5; ++i) check(f.Ap(i), "Ap" + std::to_string(i));
  for (int i = 0; i < 5; ++i) check(f.Stata(i), "Stata" + std::to_string(i));
  check(f.Text1(), "Text1");
  check(f.Text3(), "Text3");
  check(f.Label1(), "Label1");
  for (int k = 0; k < 40; ++k) check(f.Text2(k), "Text2_" + std::to_string(k));
  // Image1 index 11 is left out of the list, so the title test does not require it to be hidden.
  for (int k = 0; k < 32; ++k)
    if (k != 11) check(f.Image1(k), "Image1_" + std::to_string(k));
  for (int i = 0; i < 2; ++i) check(f.Picture1(i), "Picture1_" + std::to_string(i));
  return shown;
}

TEST(Title, ShowsOnlyTheTwoButtons) {
  GameFixture fx;
  Game& g = fx.loadTitle();
  EXPECT_TRUE(shownControls(g.form).empty());
  EXPECT_TRUE(g.form.Command1(0).shown());
  EXPECT_TRUE(g.form.Command1(1).shown());
  for (int n = 1; n <= 5; ++n) EXPECT_FALSE(g.form.timer(n).Enabled());
}

TEST(Title, ContinueIsGreyedOnlyWithoutASavedGame) {
  // `save[0]` alone decides Continue here: 0 greys it, and 12, 1 and 28 enable it. New Game stays
  // enabled in every case.
  for (int hp : {0, 12, 1, 28}) {
    GameFixture fx;
    fx.world.save[0] = hp;
    fx.world.save[6] = 3;
    fx.world.save[7] = 3;
    Game& g = fx.loadTitle();
    EXPECT_TRUE(g.form.Command1(0).enabled());
    EXPECT_EQ(g.form.Command1(1).enabled(), hp != 0) << hp;
  }
}

TEST(Title, TheWindowShowsWhenLoadingIsDoneAndNotAfterAFailedStart) {
  GameFixture fx;
  fx.host.headlessSound().failInitialize = true;
  Game& g = fx.make();
  // The close asked for one time unit on lets the run end by the window's close. A failed sound
  // start must not stop the run.
  fx.host.requestClose(fx.host.now() + 1);
  EXPECT_EQ(RunGame(g), ProgramEnd::Reason::FormUnload);
  ASSERT_EQ(fx.host.boxes.size(), 1u);
  EXPECT_FALSE(fx.host.boxes[0].overWindow);  // the sound warning came before the window
  EXPECT_TRUE(fx.host.windowShown);

  GameFixture broken;
  broken.make();
  // With one map file missing, the start fails. The window must then never show, and only the
  // error box is left.
  std::filesystem::remove(broken.world.folder() / "map10.dat");
  // The failure message goes to stderr, so it is captured here and dropped rather than checked.
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunGame(*broken.game), ProgramEnd::Reason::StartupFailure);
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(broken.host.boxes.size(), 1u);
  EXPECT_FALSE(broken.host.boxes[0].overWindow);
  EXPECT_FALSE(broken.host.windowShown);
}

TEST(NewGame, StartsOnTheTownEntranceFacingDownWithTheFirstValues) {
  GameFixture fx;
  fx.world.save = std::vector<int>(98, 7);  // a saved game of 7s, with every story flag 1
  std::fill(fx.world.save.begin() + 18, fx.world.save.end(), 1);
  Game& g = fx.startFrom(0);
  // None of the 7s reach the new game: each value below is the first value, whatever was saved.
  EXPECT_EQ((std::vector<int>{g.TosHP, g.TosMaxHP, g.TosPow, g.TosSpeed, g.TosCoin, g.SentouKaisu}),
            (std::vector<int>{28, 28, 21, 17, 20, 0}));
  for (int k = 0; k <= 9; ++k) EXPECT_EQ(g.BombNum[k], 0);
  for (int i = 0; i <= 80; ++i) EXPECT_EQ(g.IventFlag[i], 0);
  EXPECT_EQ((std::vector<int>{g.MapNo, g.PosX, g.PosY, g.Muki, g.LastMuki, g.Ashi, g.WaitType}),
            (std::vector<int>{0, 11, 9, 3, 3, 1, 1}));
  // The counter is floor(draw × 20) + 10 with the draw in [0, 1), so it is at least 10 and at most
  // 29.
  EXPECT_GE(g.EncountCnt, 10);
  EXPECT_LE(g.EncountCnt, 29);
  const char* panel[] = {"28", "28", "21", "17", "20"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g.form.Stata(i).text(), panel[i]);
  EXPECT_TRUE(g.form.Ap(0).shown());
  EXPECT_FALSE(g.form.Image2().shown());
  EXPECT_FALSE(g.form.Command1(0).shown());
  EXPECT_TRUE(g.form.Timer1.Enabled());
  for (int n = 2; n <= 5; ++n) EXPECT_FALSE(g.form.timer(n).Enabled());
  EXPECT_TRUE(fx.host.displayOpen);
  for (int k = 1; k <= 32; ++k) EXPECT_NE(g.Surf[k], 0) << k;
}

TEST(ContinuedGame, RestoresTheSavedValuesAndNothingElse) {
  GameFixture fx;
  // Each value its own, as far as the ranges of the saved game let them differ.
  const std::vector<int> head{31, 40, 55, 23, 999, 5, 15, 14, 12};
  std::vector<int> save = head;
  // The bomb counts sit at save[9..17], which is why `BombNum[k]` is compared with `save[8 + k]`.
  // For example, k = 1 reads save[9] = 201.
  for (int k = 1; k <= 9; ++k) save.push_back(200 + k);
  // The flags follow at save[18..97], so `IventFlag[i]` is `save[17 + i]`. With the 9 head values
  // and 9 bomb counts, that makes 98 entries.
  for (int flag = 1; flag <= 80; ++flag) save.push_back(test::OwnFlagValue(flag));
  fx.world.save = save;
  Game& g = fx.startFrom(1);
  const std::vector<int> first{g.TosHP, g.TosMaxHP, g.TosPow, g.TosSpeed, g.TosCoin, g.MapNo, g.PosX, g.PosY,
                               g.SentouKaisu};
  EXPECT_EQ(first, head);
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(g.BombNum[k], save[size_t(8 + k)]) << k;
  for (int i = 1; i <= 80; ++i) EXPECT_EQ(g.IventFlag[i], save[size_t(17 + i)]) << i;
  EXPECT_EQ(g.WaitType, 1);
  EXPECT_EQ(g.LastMuki, 3);
  EXPECT_EQ(g.Muki, 3);
  const char* panel[] = {"31", "40", "55", "23", "999"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g.form.Stata(i).text(), panel[i]) << i;
  EXPECT_TRUE(g.form.Timer1.Enabled());
}

TEST(Start, AContinuedGameForgetsTheNineKeysPressedDuringItsStartButNotEsc) {
  // The start asks for Space, Up, Down, Left, Right, Enter, Q, W and A, and for no other key.
  const Key keys[] = {Key::Space, Key::Up, Key::Down, Key::Left, Key::Right,
                      Key::Enter, Key::Q,  Key::W,    Key::A,    Key::Esc};
  for (Key k : keys) {
    GameFixture fx;
    // A saved game with HP 12 on map 3 at (4, 5). After the Continue click, the position must hold
    // and the facing must be 3.
    fx.world.save[0] = 12;
    fx.world.save[5] = 3;
    fx.world.save[6] = 4;
    fx.world.save[7] = 5;
    Game& g = fx.loadTitle();
    // The key is tapped for 0.001 before the click, so it is still held during the start. Only Esc
    // must survive it.
    fx.host.tap(k, fx.host.now(), 0.001);
    Command1_Click(g, 1);
    EXPECT_EQ(KeyPressed(g, k), k == Key::Esc) << int(k);
    EXPECT_EQ((std::vector<int>{g.MapNo, g.PosX, g.PosY, g.Muki}), (std::vector<int>{3, 4, 5, 3}));
  }
}

TEST(Start, TheFirstBattleCounterIsFloorOf20TimesTheFirstDrawPlus10) {
  for (uint32_t seed : {1u, 7u, 99u, 2024u, 12345u, 777777u})
    for (int button : {0, 1}) {
      GameFixture fx(seed);
      fx.world.save[0] = 12;  // a saved game on map 0 (4, 5)
      fx.world.save[6] = 4;
      fx.world.save[7] = 5;
      Random first(seed);
      // A draw of 0.5 gives floor(10) + 10 = 20. `draws() == 1` then checks that the start used no
      // other number.
      const int expected = int(std::floor(double(first()) * 20)) + 10;
      Game& g = fx.startFrom(button);
      EXPECT_EQ(g.EncountCnt, expected) << seed;
      EXPECT_EQ(g.rng.draws(), 1u);
    }
}

TEST(Start, SeededGamesDrawTheSameNumbers) {
  GameFixture a(99), b(99);
  Game& ga = a.startFrom(0);
  Game& gb = b.startFrom(0);
  EXPECT_EQ(ga.EncountCnt, gb.EncountCnt);
  for (int i = 0; i < 1000; ++i) {
    // Both games share seed 99 and each has drawn once at the start, so their later draws must
    // match one for one and stay in [0, 1).
    const float r = ga.Rnd();
    EXPECT_EQ(r, gb.Rnd());
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
  }
}

}  // namespace
}  // namespace veldara
