#include "battle/enemy_turn.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_scene.h"
#include "battle_fixture.h"
#include "played_sounds.h"
#include "program/run.h"
#include "shell/input.h"

namespace veldara {
namespace {

using test::BattleFixture;
using test::BoundingBox;
using test::kEnemyColour;
using test::Rect;
using test::SoundsPlayed;

// Where the enemy (150, 60, 180, 180) of WorkCanvas lands when the source rectangle
// (sx, sy, sw, sh) is stretched onto (dx, 0, dw, 450): destination pixel d shows source pixel
// start + floor(d x source / dest).
Rect EnemyLanding(int sx, int sy, int sw, int sh, int dx, int dw) {
  auto first = [](int s, int start, int source, int dest) {
    return std::clamp(int((int64_t(s - start) * dest + source - 1) / source), 0, dest);
  };
  const int x0 = first(150, sx, sw, dw), x1 = first(330, sx, sw, dw);
  const int y0 = first(60, sy, sh, 450), y1 = first(240, sy, sh, 450);
  return {dx + x0, y0, x1 - x0, y1 - y0};
}

class EnemyTurn : public BattleFixture {
 protected:
  // A battle in which the next tick is the enemy's turn: its gauge full, the goal `goal`,
  // a special attack or not, then the blow's two draws.
  Game& turnWith(int goal, bool special, std::function<bool(float, float)> blow = {}) {
    fx.world.enemies[6].hp = 3000;
    fx.world.enemies[6].pow = 13;
    fx.world.enemies[6].specialPow = 20;
    fx.world.enemies[6].special = "テキ6は火をふいた！";
    Game& g = battleAgainst(6);
    g.TosHP = 50;
    g.GaugeSide = -1;
    g.TimeGauge[2] = g.GaugeMax;
    nextDraws(g, 5, [&](auto& d) {
      return int(std::floor(20 * double(d[1]))) == goal && (double(d[2]) > 0.8) == special &&
             (!blow || blow(d[3], d[4]));
    });
    return g;
  }
  // Plays the turn, holding the keys that `held` gives for each of the seven frames (read right
  // after the frame's present), and records the arrows shown at each present.
  void play(Game& g, const std::function<std::vector<Key>(int frame)>& held = {}) {
    int frame = 0;
    fx.host.onPresent = [&](const plat::Surface& s) {
      frames.push_back(s);
      at.push_back(std::llround(fx.host.now() * 1e6));
      arrows.push_back({g.form.Picture1(0).visible(), g.form.Picture1(1).visible()});
      for (Key k : {Key::Left, Key::Right}) fx.host.keys().release(k);
      if (++frame <= 7 && held)
        for (Key k : held(frame)) fx.host.keys().press(k);
    };
    nextTick(g);
    for (Key k : {Key::Left, Key::Right}) fx.host.keys().release(k);
    fx.host.onPresent = nullptr;
  }
  std::vector<std::pair<bool, bool>> arrows;  // (left, right) at each present
  std::vector<int64_t> at;                     // the virtual time of each present in microseconds
  // The sounds played from the `from`th on.
  std::vector<Sound> soundsSince(Game& g, size_t from) {
    return SoundsPlayed(g, fx.host.headlessSound().played, from);
  }
};

// The blow's two draws that make a blow of power P come to floor(1.095 P) or a little more, with
// no addend; in the other order they would make P and an addend of 2.
bool HighRollNoAddend(float r1, float r2) { return r1 >= 0.95f && r2 < 1.0f / 3; }

TEST_F(EnemyTurn, TheWindUpZoomsOntoTheEnemyTheBlowShakesAndTheSceneZoomsBack) {
  Game& g = turnWith(0, false, HighRollNoAddend);  // 13 x 1.095: 14
  paintEnemies(g);
  const size_t sounds = fx.host.headlessSound().played.size();
  play(g);
  ASSERT_EQ(frames.size(), 7u + 4u + 7u + 1u);
  // Every frame waits 0.01 s after its present (a present costs 16,667 us on the test host);
  // the plain scene follows the last wait.
  for (size_t k = 1; k < at.size(); ++k) EXPECT_NEAR(at[k] - at[k - 1], 10'000 + 16'667, 1) << "present " << k + 1;
  EXPECT_EQ(soundsSince(g, sounds), std::vector{Sound::Blow});
  const int in[7][4] = {{28, 14, 394, 366}, {56, 42, 338, 310}, {84, 70, 282, 254}, {112, 98, 226, 198},
                        {140, 126, 170, 142}, {168, 154, 114, 86}, {196, 182, 58, 30}};
  for (int k = 0; k < 7; ++k) {
    const auto& r = in[k];
    EXPECT_EQ(BoundingBox(frames[size_t(k)], kEnemyColour), EnemyLanding(r[0], r[1], r[2], r[3], 0, 450))
        << "zoom in " << k + 1;
    EXPECT_EQ(BoundingBox(frames[size_t(17 - k)], kEnemyColour), EnemyLanding(r[0], r[1], r[2], r[3], 0, 450))
        << "zoom out " << 7 - k;
  }
  for (int k = 0; k < 4; ++k)  // the shake: x 0, then x 20, twice
    EXPECT_EQ(BoundingBox(frames[7 + size_t(k)], kEnemyColour), (Rect{k % 2 ? 20 : 0, 0, 440, 450}));
  const plat::Surface last = frames.back();
  SentouH(g);
  EXPECT_EQ(last.pixels, g.dd.surface(0)->pixels);
  EXPECT_EQ(g.form.Text1().text(), "テキ6の攻撃！");
  EXPECT_EQ(g.form.Text3().text(), "zuは１４ポイントのダメージをうけた！");
  EXPECT_EQ(g.TosHP, 36);
  EXPECT_EQ(g.form.Stata(0).text(), "36");
  EXPECT_FALSE(g.form.Picture1(0).visible());
  EXPECT_FALSE(g.form.Picture1(1).visible());
}

TEST_F(EnemyTurn, TheDodgeGameReflectsANormalAttackWhoseCursorEndsOnTheGoal) {
  using Keys = std::vector<Key>;
  const struct {
    const char* name;
    int goal;
    std::function<Keys(int)> held;
    bool reflected;
  } cases[] = {
      {"goal 10, no keys", 10, {}, true},
      {"goal 10, both keys", 10, [](int) { return Keys{Key::Left, Key::Right}; }, true},
      {"goal 10, right once", 10, [](int f) { return f == 3 ? Keys{Key::Right} : Keys{}; }, false},
      {"goal 17, left in all seven", 17, [](int) { return Keys{Key::Left}; }, true},
      {"goal 17, left in six", 17, [](int f) { return f < 7 ? Keys{Key::Left} : Keys{}; }, false},
      {"goal 14, left in the first four", 14, [](int f) { return f <= 4 ? Keys{Key::Left} : Keys{}; }, true},
      {"goal 3, right in all seven", 3, [](int) { return Keys{Key::Right}; }, true},
      {"goal 2, right in all seven", 2, [](int) { return Keys{Key::Right}; }, false},
      {"goal 18, left in all seven", 18, [](int) { return Keys{Key::Left}; }, false},
      {"goal 0", 0, [](int) { return Keys{Key::Right}; }, false},
      {"goal 19", 19, [](int) { return Keys{Key::Left}; }, false},
  };
  for (const auto& c : cases) {
    Game& g = turnWith(c.goal, false);
    const size_t sounds = fx.host.headlessSound().played.size();
    play(g, c.held);
    EXPECT_EQ(g.TekiAtkState, c.reflected ? 2 : 0) << c.name;
    EXPECT_EQ(soundsSince(g, sounds), std::vector{c.reflected ? Sound::Reflect : Sound::Blow}) << c.name;
    EXPECT_EQ(frames.size(), c.reflected ? 15u : 19u) << c.name;
    if (c.reflected) {
      EXPECT_EQ(g.form.Text3().text(), "zuは攻撃をはねかえした！") << c.name;
      EXPECT_EQ(g.TosHP, 50) << c.name;
    } else {
      EXPECT_LT(g.TosHP, 50) << c.name;
    }
    frames.clear();
    fx.game.reset();
  }
}

TEST_F(EnemyTurn, TheArrowsPointToTheGoalFlipWhenTheCursorPassesItAndStayOnIt) {
  using Arrows = std::vector<std::pair<bool, bool>>;
  const bool L = true, R = true, o = false;
  const struct {
    int goal;
    Key key;
    Arrows shown;  // at each of the seven presents of the wind-up
  } cases[] = {
      {10, Key::Left, {{o, o}, {o, R}, {o, R}, {o, R}, {o, R}, {o, R}, {o, R}}},
      {12, Key::Left, {{L, o}, {L, o}, {L, o}, {o, R}, {o, R}, {o, R}, {o, R}}},
      {5, Key::Right, {{o, R}, {o, R}, {o, R}, {o, R}, {o, R}, {o, R}, {L, o}}},
  };
  for (const auto& c : cases) {
    Game& g = turnWith(c.goal, false);
    play(g, [&](int) { return std::vector<Key>{c.key}; });
    EXPECT_EQ(Arrows(arrows.begin(), arrows.begin() + 7), c.shown) << c.goal;
    arrows.clear();
    frames.clear();
    fx.game.reset();
  }
}

TEST_F(EnemyTurn, TheStickMovesTheDodgeCursorLikeTheArrowKeys) {
  const struct {
    int goal, direction;  // held through all seven frames: 2 left, 8 right
  } cases[] = {{17, 2}, {3, 8}};
  for (const auto& c : cases) {
    Game& g = turnWith(c.goal, false);
    fx.host.headlessPad().direction = c.direction;
    play(g);
    fx.host.headlessPad().direction = 5;
    EXPECT_EQ(g.KaihiPos, c.goal) << c.direction;
    EXPECT_EQ(g.TekiAtkState, 2) << c.direction;
    fx.game.reset();
  }
}

TEST_F(EnemyTurn, ASpecialAttackIsNeverReflectedShakesLongerAndIsNotNumbed) {
  // The special power is 20 (the normal 13): 20 x 1.095 is 21.9, and no addend.
  Game& g = turnWith(10, true, HighRollNoAddend);
  g.ShibireFlag = 1;
  const size_t sounds = fx.host.headlessSound().played.size();
  play(g);  // no keys: the cursor stays on the goal
  EXPECT_EQ(g.TekiAtkState, 1);
  EXPECT_EQ(frames.size(), 7u + 8u + 7u + 1u);
  for (size_t k = 1; k < at.size(); ++k) EXPECT_NEAR(at[k] - at[k - 1], 10'000 + 16'667, 1) << "present " << k + 1;
  EXPECT_EQ(soundsSince(g, sounds), std::vector{Sound::Blow});
  EXPECT_EQ(g.form.Text1().text(), "テキ6は火をふいた！");
  EXPECT_EQ(g.form.Text3().text(), "zuは２１ポイントのダメージをうけた！");
  EXPECT_EQ(g.Damage, 21);
  EXPECT_EQ(g.TosHP, 29);
}

TEST_F(EnemyTurn, ANumbedEnemysNormalBlowOf13Does10) {
  // A first term of 13 and no addend; in the other order the addend would be 1.
  Game& g = turnWith(0, false, [](float r1, float r2) { return r1 >= 0.34f && r1 < 0.5f && r2 < 1.0f / 3; });
  g.ShibireFlag = 1;
  play(g);
  EXPECT_EQ(g.Damage, 10);
  EXPECT_EQ(g.form.Text3().text(), "zuは１０ポイントのダメージをうけた！");
  EXPECT_EQ(g.TosHP, 40);
}

TEST_F(EnemyTurn, ABlowLargerThanHerHpLeavesZeroAndTheTickFindsTheDefeat) {
  Game& g = turnWith(0, false);
  g.TosHP = 5;
  std::vector<std::string> panel;
  fx.host.onPresent = [&](const plat::Surface&) { panel.push_back(g.form.Stata(0).text()); };
  nextTick(g);
  EXPECT_EQ(panel[18], "0");  // the turn's last frame shows her at 0
  EXPECT_EQ(g.TosHP, 1);      // then the defeat of the same tick
  EXPECT_EQ(g.MapNo, 0);
}

}  // namespace
}  // namespace veldara
