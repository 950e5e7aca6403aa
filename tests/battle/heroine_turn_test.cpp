#include "battle/heroine_turn.h"

#include <array>
#include <cmath>
#include <optional>

#include "battle_fixture.h"
#include "field/field_drawing.h"
#include "program/run.h"
#include "shell/input.h"
#include "shell/random.h"

namespace veldara {
namespace {

using test::BattleFixture;
using test::BoundingBox;
using test::kEnemyColour;
using test::Rect;

class HeroineTurn : public BattleFixture {
 protected:
  // A random battle against kind `kind` with the command menu open and her bombs set.
  Game& menuAgainst(int kind, std::vector<std::pair<int, int>> bombs = {}) {
    fx.world.enemies[kind].hp = 1000;
    fx.world.maps[5].enemies = {kind, kind, kind};
    Game& g = newGame();
    for (auto [k, n] : bombs) g.BombNum[k] = int16_t(n);
    stepIntoBattle(g);
    runToMenu(g);
    return g;
  }
  // Moves the cursor down to line `line` and confirms it. With a seed, the generator is set
  // anew from it at every present: the animation ends with a present, so the hit's roll, its
  // addend and dad's roll are the seed's first three draws, whatever the animation drew.
  void choose(Game& g, int line, std::optional<uint32_t> seed = std::nullopt) {
    while (g.MenuCursor != line) {
      fx.tapNow(Key::Down);
      nextTick(g);
    }
    const auto watching = fx.host.onPresent;
    fx.host.onPresent = [this, &g, seed, watching](const plat::Surface& s) {
      if (watching) watching(s);
      if (seed) g.rng.seed(*seed);
      lastPresent = fx.host.now();
      drawsAtLastPresent = g.rng.draws();
    };
    fx.tapNow(Key::Space);
    nextTick(g);
    fx.host.onPresent = watching;
  }
  double lastPresent = 0;
  uint64_t drawsAtLastPresent = 0;
  static uint32_t SeedFor(std::function<bool(const std::vector<float>&)> ok) { return test::SeedWhere(3, ok); }
};

TEST_F(HeroineTurn, ARocketBombAtPower100HitsFor114) {
  Game& g = menuAgainst(6, {{5, 1}});
  g.TosPow = 100;
  // From this seed the hit's roll is 0 and its addend 0.004: 100 x 2.3 / 2 is a little below 115.
  constexpr uint32_t kRollZeroSeed = 79853520;
  Random check(kRollZeroSeed);
  ASSERT_EQ(check(), 0.0f);
  ASSERT_LT(check(), 1.0f / 3);
  choose(g, 5, kRollZeroSeed);
  EXPECT_EQ(g.BombNum[5], 0);
  EXPECT_EQ(g.form.Text1().text(), "zuはロケットボムを投げつけた！");
  EXPECT_EQ(g.form.Text3().text(), "テキ6に１１４ポイントのダメージをあたえた！");
  EXPECT_EQ(g.Damage, 114);
  EXPECT_EQ(g.TekiHP, 1000 - 114);
  // After the animation: the hit's two draws, then dad's roll, drawn though he is not along.
  EXPECT_EQ(g.rng.draws() - drawsAtLastPresent, 3u);
  EXPECT_GE(fx.host.now() - lastPresent, 0.5);  // the wait after the hit line
  EXPECT_EQ(ArmedMode(g), 2);
}

TEST_F(HeroineTurn, EveryCommandShowsItsOwnLineUsesItsOwnBombAndHitsByItsMultiplier) {
  // Power 100 with the hit's roll 0 and its addend 0: the lowest hits of the table of the
  // heroine's turn, against kind 7, which the nipto bomb alone hits five times as hard.
  const struct {
    const char* line;
    int hit;
    const char* shown;
  } commands[] = {{"zuの攻撃！", 50, "５０"},
                  {"zuはミニマムボムを投げつけた！", 55, "５５"},
                  {"zuはライトボムを投げつけた！", 61, "６１"},
                  {"zuはトリプルボムを投げつけた！", 75, "７５"},
                  {"zuはウインドボムを投げつけた！", 90, "９０"},
                  {"zuはロケットボムを投げつけた！", 114, "１１４"},
                  {"zuはエネッセボムを投げつけた！", 60, "６０"},
                  {"zuはニプトボムを投げつけた！", 300, "３００"},
                  {"zuはドライバボムを投げつけた！", 60, "６０"},
                  {"zuはdaviボムを投げつけた！", 800, "８００"}};
  constexpr uint32_t kRollZeroSeed = 79853520;  // see ARocketBombAtPower100HitsFor114
  for (int command = 0; command <= 9; ++command) {
    SCOPED_TRACE(command);
    Game& g = menuAgainst(7, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}});
    g.TosPow = 100;
    choose(g, command, kRollZeroSeed);
    EXPECT_EQ(g.form.Text1().text(), commands[command].line);
    EXPECT_EQ(g.form.Text3().text(), std::string("テキ7に") + commands[command].shown + "ポイントのダメージをあたえた！");
    EXPECT_EQ(g.TekiHP, 1000 - commands[command].hit);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(g.BombNum[k], k == command ? 1 : 2) << k;
    fx.game.reset();
  }
}

TEST_F(HeroineTurn, TheNiptoBombHitsKind7FiveTimesTheDriverBombDoesNot) {
  const struct {
    int line;
    const char* action;
    const char* hit;
  } cases[] = {{7, "zuはニプトボムを投げつけた！", "テキ7に６０ポイントのダメージをあたえた！"},
               {8, "zuはドライバボムを投げつけた！", "テキ7に１２ポイントのダメージをあたえた！"}};
  for (const auto& c : cases) {
    Game& g = menuAgainst(7, {{7, 1}, {8, 1}});
    choose(g, c.line, SeedFor([](auto& d) { return d[0] < 0.05f && d[1] < 1.0f / 3; }));  // 12 before the x 5
    EXPECT_EQ(g.form.Text1().text(), c.action);
    EXPECT_EQ(g.form.Text3().text(), c.hit);
    fx.game.reset();
  }
}

TEST_F(HeroineTurn, AHitBeyondTheEnemysHpIsShownWholeAndTheNextTickIsTheVictory) {
  Game& g = menuAgainst(6);
  g.TekiHP = 5;
  choose(g, 0, SeedFor([](auto& d) { return d[0] < 0.05f && d[1] >= 2.0f / 3; }));  // 10 + 2
  EXPECT_EQ(g.form.Text3().text(), "テキ6に１２ポイントのダメージをあたえた！");
  EXPECT_EQ(g.TekiHP, 0);
  EXPECT_EQ(ArmedMode(g), 2);
  nextTick(g);
  EXPECT_EQ(g.SentouKaisu, 1);
  EXPECT_EQ(ArmedMode(g), 1);
}

TEST_F(HeroineTurn, DadsRollIsDrawnOnEveryTurnButCountsNotWhenTheEnemyIsBeaten) {
  // Along or not, with the enemy beaten the turn ends the same: his roll drawn, no line of his,
  // no frame and no wait.
  std::vector<std::pair<int, double>> turns;  // presents and time of each turn
  for (int joined : {0, 1}) {
    Game& g = menuAgainst(6);
    g.IventFlag[RaidJoined] = int16_t(joined);
    g.TekiHP = 1;
    const int presents = fx.host.presents;
    fx.host.waitUntil(g.form.Timer3.due());
    const double t0 = fx.host.now();
    choose(g, 0);
    turns.push_back({fx.host.presents - presents, std::round((fx.host.now() - t0) * 1e4)});
    EXPECT_EQ(g.rng.draws() - drawsAtLastPresent, 3u) << joined;
    EXPECT_EQ(g.TekiHP, 0);
    EXPECT_EQ(g.form.Text1().text(), "zuの攻撃！");
    EXPECT_EQ(ArmedMode(g), 2);
    fx.game.reset();
  }
  EXPECT_EQ(turns[0], turns[1]);
}

TEST_F(HeroineTurn, TheEscapeShrinksTheEnemyAwayAndGivesTheFieldBack) {
  Game& g = menuAgainst(6);
  paintEnemies(g);
  const int16_t x = g.PosX, y = g.PosY, hp = g.TekiHP;
  std::vector<double> at;
  fx.host.onPresent = [&](const plat::Surface& s) {
    frames.push_back(s);
    at.push_back(fx.host.now());
  };
  const uint64_t draws = g.rng.draws();
  choose(g, 10);
  ASSERT_EQ(frames.size(), 10u + 1u);
  // Each frame waits 0.01 s after its present; the field's frame follows the last wait.
  // A present costs one display refresh, 16,667 us on the test host.
  for (size_t k = 1; k < at.size(); ++k)
    EXPECT_NEAR(std::llround((at[k] - at[k - 1]) * 1e6), 10'000 + 16'667, 1) << "frame " << k + 1;
  const Rect shrink[] = {{180, 90, 120, 120}, {186, 96, 108, 108}, {192, 102, 96, 96}, {198, 108, 84, 84},
                         {204, 114, 72, 72},  {210, 120, 60, 60},  {216, 126, 48, 48}, {222, 132, 36, 36},
                         {228, 138, 24, 24},  {234, 144, 12, 12}};
  for (size_t k = 0; k < 10; ++k) EXPECT_EQ(BoundingBox(frames[k], kEnemyColour), shrink[k]) << "frame " << k + 1;
  EXPECT_EQ(g.form.Text1().text(), "zuは逃げ出した！");
  EXPECT_FALSE(g.form.Ap(1).visible());
  EXPECT_EQ(g.rng.draws(), draws);  // no hit and no roll of dad's
  EXPECT_EQ(g.TekiHP, hp);
  EXPECT_EQ((std::array<int, 2>{g.PosX, g.PosY}), (std::array<int, 2>{x, y}));
  EXPECT_EQ(ArmedMode(g), 1);
  const plat::Surface shown = frames.back();
  RedrawField(g);
  EXPECT_EQ(shown.pixels, g.dd.surface(0)->pixels);
}

}  // namespace
}  // namespace veldara
