#include <gtest/gtest.h>

#include <functional>

#include "field/field_drawing.h"
#include "field_pixels.h"
#include "game_fixture.h"
#include "program/run.h"
#include "shell/vb_dsound.h"

namespace veldara {
namespace {

using plat::Key;
using test::GameFixture;
using test::HeroineShownAt;
using test::TileShownAt;

constexpr const char* kNightLine = "そして、その日の夜・・・";

// Every line that waits, in order: the prologue over the title picture, the 17 lines by the
// river and the 10 of the night at home.
const std::vector<std::string> kStoryLines{
    "太平洋に浮かぶ小さな島に、zuとdadという二人の若者が住んでいた。",
    "zu「話したいことって何？」",
    "dad「ここの川をよく見てみろよ。」",
    "zu「川？」",
    "dad「汚れていると思わないか？」",
    "zu「本当ね。どうしたのかしら？」",
    "dad「北にゾルベクって男が建てた建物のせいらしいんだ。」",
    "zu「文句を言いに行きましょうよ。このままじゃ、私の商売もあがったりだわ。」",
    "dad「おまえもそう思うか？」",
    "zu「もちろんよ。」",
    "dad「でも、みんなに話したら、誰もが同じことを言うんだ。」",
    "zu「同じこと？」",
    "dad「ゾルベクには関わるな。あいつに手を出すと、ひどい目にあうって。」",
    "zu「ひどい目、ねえ・・・。でも、黙っているわけにもいかないわ。」",
    "dad「そうだろ？　だから今日、一緒に文句を言いに行ってほしかったんだ。」",
    "zu「今日はだめよ。用事があるの。」",
    "dad「しかたないな。じゃあ、おまえは明日来てくれ。今日はオレ一人で行ってくる。」",
    "zu「大丈夫？　気をつけてね。」",
    "zu「ただいま・・・あれ？」",
    "dadはまだ文句を言いに行ったままなのだろうか？",
    "すぐに帰ってくるだろうと、zuは待つことにした。",
    "６時間後・・・",
    "dadはまだ帰ってこない。",
    "zu「何かあったのかしら・・・」",
    "zu「・・・・・・」",
    "zu「考えていてもしかたないわ。」",
    "zuは家を出た。",
    "夜はすっかり明けていた。",
};

// A new game started by a click on "はじめから", played through the program's own loop.
class OpeningStory : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int y = 1; y <= 14; ++y)
      for (int x = 0; x < 15; ++x) {
        fx.world.maps[63].tiles[y][x] = 17;     // the riverside
        fx.world.maps[0].tiles[y][x] = 30 + x;  // around the town
      }
    fx.world.writeSounds();
    clickAt = fx.host.now() + 0.5;
  }
  // Clicks "はじめから" at `clickAt` and runs the program until the window is closed 30 s
  // later; every presented back buffer is kept, and `atPresent` looks at each while the
  // drawing surfaces still exist; `atShow` looks at the game at every show.
  Game& playNewGame() {
    Game& g = fx.make();
    const auto [x, y] = GameFixture::buttonCentre(0);
    fx.host.click(x, y, clickAt);
    fx.host.requestClose(clickAt + 30);
    fx.host.onPresent = [this, &g](const plat::Surface&) {
      frames.push_back(*g.dd.surface(0));
      if (atPresent) atPresent(g, frames.size() - 1, frames.back());
    };
    if (atShow) fx.host.onShow = [this, &g](const plat::Surface&, bool) { atShow(g); };
    EXPECT_EQ(RunGame(g), ProgramEnd::Reason::FormUnload);
    return g;
  }
  int confirmSounds() {
    const auto& played = fx.host.headlessSound().played;
    return int(std::count(played.begin(), played.end(), SoundBuffer(*fx.game, Sound::Confirm)));
  }
  GameFixture fx;
  double clickAt = 0;
  std::vector<plat::Surface> frames;
  std::function<void(Game&, size_t, const plat::Surface&)> atPresent;
  std::function<void(Game&)> atShow;
};

TEST_F(OpeningStory, TakesTwentyEightConfirmsFromTheTitleClickToTheTownEntrance) {
  bool prologueOverTitle = false;
  auto player = fx.linePlayer(&fx.lines);
  fx.host.onIdle = [&](plat::HeadlessHost& h) {
    if (fx.lines.empty()) prologueOverTitle = fx.game->form.Image2().visible();
    player(h);
  };
  std::vector<bool> drawn;
  atPresent = [&](Game& g, size_t i, const plat::Surface& frame) {
    if (i == 0) {  // the riverside, the heroine facing down on (8, 4)
      drawn.push_back(TileShownAt(g, frame, 63, 3, 2));
      drawn.push_back(HeroineShownAt(g, frame, CellX(8), CellY(4), 3));
    }
    if (i == 24) {  // the first field frame: map 0, the heroine facing down on the town entrance
      for (int x : {1, 5, 14}) drawn.push_back(TileShownAt(g, frame, 0, x, 3));
      drawn.push_back(HeroineShownAt(g, frame, CellX(11), CellY(9), 3));
    }
  };
  Game& g = playNewGame();
  EXPECT_EQ(fx.lines, kStoryLines);
  EXPECT_TRUE(prologueOverTitle);
  EXPECT_EQ(confirmSounds(), 28);

  EXPECT_EQ(frames.size(), 25u);  // the riverside, the 23 steps of the wipe, the town entrance
  EXPECT_EQ(drawn, std::vector<bool>(6, true));
  EXPECT_EQ((std::vector<int>{g.MapNo, g.PosX, g.PosY, g.LastMuki}), (std::vector<int>{0, 11, 9, 3}));
  EXPECT_FALSE(g.form.Ap(1).visible());
  EXPECT_FALSE(g.form.Image2().visible());
  EXPECT_TRUE(g.form.Timer1.Enabled());
}

TEST_F(OpeningStory, TheWipeGrowsABlackBandAndTheNightLineStandsTwoSecondsWithoutAConfirm) {
  fx.confirmLines();
  double nightShown = -1, nextShown = -1;
  bool nightMarked = false;
  atShow = [&](Game& g) {
    Form1& f = g.form;
    const bool night = f.Text1().text() == kNightLine;
    if (night && nightShown < 0) nightShown = fx.host.now(), nightMarked = f.Label1().visible();
    if (!night && nightShown >= 0 && nextShown < 0) nextShown = fx.host.now();
  };
  std::vector<double> shownAt;
  atPresent = [&](Game&, size_t, const plat::Surface&) { shownAt.push_back(fx.host.now()); };
  playNewGame();
  ASSERT_EQ(fx.lines.size(), 28u);
  EXPECT_EQ(std::count(fx.lines.begin(), fx.lines.end(), kNightLine), 0);
  // Each step of the wipe is a present (one display refresh) and a wait of 0.02 s.
  ASSERT_EQ(shownAt.size(), 25u);
  for (size_t k = 2; k <= 23; ++k) EXPECT_NEAR(shownAt[k] - shownAt[k - 1], 1 / 60.0 + 0.02, 0.0001) << k;
  EXPECT_FALSE(nightMarked);
  EXPECT_GE(nextShown - nightShown, 2.0);
  EXPECT_LT(nextShown - nightShown, 2.01);

  ASSERT_EQ(frames.size(), 25u);
  const plat::Surface& river = frames[0];
  // The map reaches x 469; the band's right end at x 500 lies beyond it.
  for (int x : {0, 250, 469})
    for (int y : {5, 229, 230, 440}) ASSERT_NE(river.at(x, y), 0u) << "a test tile is black at " << x << "," << y;
  // Step k fills rows 230 - 10k .. 230 + 10k - 1 with black.
  for (int k = 1; k <= 22; ++k) {
    const plat::Surface& f = frames[size_t(k)];
    const int top = 230 - 10 * k, bottom = 230 + 10 * k - 1;
    for (int x : {0, 250, 469}) {
      EXPECT_EQ(f.at(x, top), 0u) << k;
      EXPECT_EQ(f.at(x, bottom), 0u) << k;
      if (top > 2) {
        EXPECT_EQ(f.at(x, top - 1), river.at(x, top - 1)) << k;
      }
      if (bottom < 449) {
        EXPECT_EQ(f.at(x, bottom + 1), river.at(x, bottom + 1)) << k;
      }
    }
  }
  // The last step reaches past the back buffer and draws nothing.
  EXPECT_EQ(frames[23].pixels, frames[22].pixels);
}

TEST_F(OpeningStory, AConfirmHeldWhenTheFirstLineShowsDoesNotConfirmIt) {
  fx.host.keys().press(Key::Space);  // held from before the click
  fx.host.keyUp(Key::Space, clickAt + 2);
  auto player = fx.linePlayer(&fx.lines);
  fx.host.onIdle = [&](plat::HeadlessHost& h) {
    if (h.now() >= clickAt + 4) player(h);  // the player's own presses start later
  };
  playNewGame();
  // Letting go of the held key confirmed nothing: the player confirmed all 28 lines.
  EXPECT_EQ(fx.lines, kStoryLines);  // from the prologue on
  EXPECT_EQ(confirmSounds(), 28);
}

TEST_F(OpeningStory, KeysPressedDuringTheStoryDoNotActInTheFirstTick) {
  auto player = fx.linePlayer(&fx.lines);
  bool tapped = false;
  fx.host.onIdle = [&](plat::HeadlessHost& h) {
    player(h);
    if (fx.lines.size() < 28 || tapped) return;
    // While the last line closes: pressed and let go before the field's first tick.
    for (Key k : {Key::Space, Key::Up, Key::Down, Key::Left, Key::Right, Key::Enter, Key::Q, Key::W, Key::A})
      h.tap(k, h.now() + 0.005, 0.001);
    tapped = true;
  };
  Game& g = playNewGame();
  EXPECT_EQ(fx.lines.size(), 28u);  // Space did not talk or examine
  EXPECT_EQ((std::vector<int>{g.MapNo, g.PosX, g.PosY, g.LastMuki}), (std::vector<int>{0, 11, 9, 3}));
  EXPECT_FALSE(g.form.Ap(4).visible());  // Enter did not open the menu
}

}  // namespace
}  // namespace veldara
