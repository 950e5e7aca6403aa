#include "battle/command_animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "battle_fixture.h"
#include "frame_script.h"

namespace veldara {
namespace {

using test::FrameScript;
using test::Rect;

// Every sprite is painted one solid colour inside the rectangle the game draws from, black
// (transparent) around it, so every frame is made of solid rectangles.
constexpr uint32_t kShot = 0xE02020, kBlast = 0xF09000, kBomb = 0x30C030, kFlash1 = 0xF0F070,
                   kFlash2 = 0x70F0F0, kTornado = 0x9050D0, kRocket = 0xD07090;
constexpr uint32_t kCell[6] = {0x800010, 0x800020, 0xA0A0F0, 0x800040, 0x40A060, 0x3060E0};
constexpr uint32_t kEnesse = kCell[2], kNipto = kCell[4], kDriver = kCell[5];
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t Grey(int level) { return uint32_t(level) * 0x010101; }

int Floor(double v) { return int(std::floor(v)); }

// One sprite of a frame table: the scale and the square drawn.
struct Row {
  double s;
  int x, y, size;
};

// The thrown approaches, frame by frame.
const Row kAttackApproach[] = {{12 / 12.0, 210, 215, 30}, {11 / 12.0, 212, 187, 27}, {10 / 12.0, 215, 165, 25},
                               {9 / 12.0, 217, 147, 22},  {8 / 12.0, 220, 135, 20},  {7 / 12.0, 222, 127, 17},
                               {6 / 12.0, 225, 125, 15},  {5 / 12.0, 227, 127, 12},  {4 / 12.0, 230, 135, 10},
                               {3 / 12.0, 232, 147, 7},   {2 / 12.0, 235, 165, 5}};
const Row kMinimumApproach[] = {{13 / 12.0, 207, 247, 32}, {12 / 12.0, 210, 240, 30}, {11 / 12.0, 212, 232, 27},
                                {10 / 12.0, 215, 225, 25}, {9 / 12.0, 217, 217, 22},  {8 / 12.0, 220, 210, 20},
                                {7 / 12.0, 222, 202, 17},  {6 / 12.0, 225, 195, 15},  {5 / 12.0, 227, 187, 12},
                                {4 / 12.0, 230, 180, 10},  {3 / 12.0, 232, 172, 7}};
const Row kLightApproach[] = {{12 / 12.0, 275, 215, 30}, {11 / 12.0, 247, 187, 27}, {10 / 12.0, 225, 165, 25},
                              {9 / 12.0, 207, 147, 22},  {8 / 12.0, 195, 135, 20},  {7 / 12.0, 187, 127, 17},
                              {6 / 12.0, 185, 125, 15},  {5 / 12.0, 187, 127, 12},  {4 / 12.0, 195, 135, 10},
                              {3 / 12.0, 207, 147, 7},   {2 / 12.0, 225, 165, 5}};
// The growing blasts.
const Row kMinimumBlast[] = {{1 / 6.0, 235, 170, 5},  {2 / 6.0, 232, 167, 10}, {3 / 6.0, 229, 164, 15},
                             {4 / 6.0, 226, 161, 20}, {5 / 6.0, 223, 158, 25}, {6 / 6.0, 220, 155, 30}};
const Row kWindBlast[] = {{1 / 3.0, 250, 185, 10}, {2 / 3.0, 242, 177, 20}, {3 / 3.0, 234, 169, 30},
                          {4 / 3.0, 226, 161, 40}, {5 / 3.0, 218, 153, 50}, {6 / 3.0, 210, 145, 60},
                          {7 / 3.0, 202, 137, 70}, {8 / 3.0, 194, 129, 80}};
// The tornadoes' upper left corners, r = 200 down to 0.
const int kTornadoes[21][3][2] = {
    {{209, 344}, {385, 49}, {41, 36}},   {{150, 325}, {396, 110}, {89, -3}},  {{103, 290}, {388, 168}, {144, -23}},
    {{72, 244}, {363, 217}, {200, -25}}, {{57, 194}, {326, 254}, {250, -10}}, {{60, 144}, {281, 276}, {290, 18}},
    {{76, 101}, {235, 282}, {318, 56}},  {{104, 68}, {193, 273}, {331, 97}},  {{139, 47}, {158, 253}, {329, 137}},
    {{176, 40}, {134, 224}, {316, 172}}, {{210, 45}, {122, 192}, {294, 198}}, {{237, 59}, {121, 161}, {267, 214}},
    {{257, 80}, {130, 134}, {239, 219}}, {{266, 103}, {146, 115}, {214, 214}}, {{267, 126}, {166, 103}, {194, 203}},
    {{259, 145}, {185, 101}, {183, 187}}, {{248, 157}, {202, 105}, {179, 170}}, {{234, 162}, {213, 115}, {182, 155}},
    {{221, 161}, {218, 126}, {190, 146}}, {{213, 154}, {216, 137}, {200, 142}}, {{210, 145}, {210, 145}, {210, 145}}};

Rect Square(const Row& r) { return {r.x, r.y, r.size, r.size}; }

// The bomb of the mirrored throw lies as far left of the straight shot's x as the
// right-hand bomb lies right of it.
std::vector<Row> MirrorThrow() {
  std::vector<Row> rows;
  for (size_t n = 0; n < 11; ++n) {
    Row r = kLightApproach[n];
    r.x = 2 * kAttackApproach[n].x - r.x;
    rows.push_back(r);
  }
  return rows;
}

// Thrown approach frames: one sprite from each table in every frame, 0.005 s each.
void Throw(FrameScript& s, uint32_t colour, std::initializer_list<std::span<const Row>> tables) {
  s.stage("throw");
  for (size_t n = 0; n < 11; ++n) {
    s.sentouH();
    for (auto table : tables) s.stretch(colour, Square(table[n]));
    s.zoom(tables.begin()[0][n].s);
    s.present(0.005);
  }
}

// Growing blast frames from a table.
void Blast(FrameScript& s, std::span<const Row> table, double seconds) {
  s.stage("blast");
  for (const Row& r : table) {
    s.sentouH();
    s.stretch(kBlast, Square(r));
    s.zoom(r.s);
    s.present(seconds);
  }
}

// A blast of the salvo at scale s in frame j, moved by (u, v) from its place about (250, 185).
Rect SalvoBlast(int u, int v, double s, int j) {
  const int size = Floor(30 * s);
  return {u + Floor(250 - 30 * s) - 2 * (6 - j), v + Floor(185 - 30 * s) - 2 * (6 - j), size, size};
}

// The salvo columns: volleys, frames, main scale j / divisor, main range, extra scale
// floor(r * span) + 1 (span 0: 0.5 from no draw), extra offset floor(r * range) - range / 2.
struct Column {
  int volleys, frames, divisor, mainRange;
  double extraSpan;
  int extraRange;
};
constexpr Column kTripleColumn{7, 3, 3, 60, 0, 60}, kRocketColumn{5, 6, 2, 200, 1.5, 200},
    kBaragulColumn{5, 6, 1, 200, 2.5, 300};

// The salvo's frames with its places drawn from `replay`, a copy of the game's generator, in
// the order the salvo draws them.
void Salvo(FrameScript& s, Random& replay, uint64_t drawsBefore, const Column& c) {
  auto below = [&](double range) { return Floor(double(replay()) * range); };
  s.stage("salvo");
  for (int volley = 0; volley < c.volleys; ++volley) {
    s.sound(Sound::Volley);
    const int a = below(c.mainRange), b = below(c.mainRange);
    for (int j = 1; j <= c.frames; ++j) {
      s.sentouH();
      s.stretch(kBlast, SalvoBlast(a - 30, b - 30, double(j) / c.divisor, j));
      for (int extra = 0; extra < 2; ++extra) {
        const double scale = c.extraSpan == 0 ? 0.5 : below(c.extraSpan) + 1;
        const int p = below(c.extraRange) - c.extraRange / 2;
        const int q = below(c.extraRange) - c.extraRange / 2;
        s.stretch(kBlast, SalvoBlast(p, q, scale, j));
        s.zoom(scale);
      }
      s.randomDraws(replay.draws() - drawsBefore);
      s.present(0.005);
    }
  }
}

// The orb throw: three orbs (middle, left, right) at scale (5 - i) / 2 on the arc from 280.
Rect ThrownOrb(int i, int y, int slot) {
  const double s = (5 - i) / 2.0;
  const int shift[3] = {0, 10 * (i - 5), -10 * (i - 5)};
  return {Floor(240 - 16 * s + shift[slot]), Floor(y - 16 * s), Floor(16 * s), Floor(16 * s)};
}

void OrbThrow(FrameScript& s, const uint32_t (&middleLeftRight)[3]) {
  s.stage("orb throw");
  s.sound(Sound::Fall);
  int y = 280;
  for (int i = -7; i <= 3; ++i) {
    y += 5 * i;
    s.sentouH();
    for (int slot = 0; slot < 3; ++slot) s.stretch(middleLeftRight[slot], ThrownOrb(i, y, slot));
    s.zoom((5 - i) / 2.0);
    s.present(0.005);
  }
}

// An orb of the spiral at distance j and angle a (radians) from (210, 145).
Rect SpiralOrb(int j, double a) {
  const int w = 50 + j / 8;
  return {210 + Floor(j * std::sin(a)), 145 + Floor(j * std::cos(a)), w, w};
}

class CommandAnimations : public test::AnimationFixture {
 protected:
  void SetUp() override {
    AnimationFixture::SetUp();
    paint(20, {{0, 0, 30, 30}}, {kShot});
    paint(21, {{0, 0, 30, 30}}, {kBlast});
    paint(22, {{0, 0, 16, 16}, {0, 16, 16, 16}, {0, 32, 16, 16}, {0, 48, 16, 16}, {0, 64, 16, 16}, {0, 80, 16, 16}},
          {kCell[0], kCell[1], kCell[2], kCell[3], kCell[4], kCell[5]});
    paint(23, {{0, 0, 25, 25}}, {kBomb});
    paint(25, {{0, 0, 31, 31}}, {kFlash1});
    paint(26, {{0, 0, 31, 31}}, {kFlash2});
    paint(27, {{0, 0, 50, 50}}, {kTornado});
    paint(28, {{0, 0, 38, 20}}, {kRocket});
  }

  // Plays command `command`'s animation against the script; returns the random draws.
  uint64_t play(int command, const FrameScript& script) {
    return AnimationFixture::play(script, [&] { CommandAnimation(*g, command); });
  }
};

TEST_F(CommandAnimations, TheAttackThrowsTheShotThenRingsTheHit) {
  FrameScript s;
  Throw(s, kShot, {kAttackApproach});
  s.sound(Sound::Hit);
  s.stage("hit ring");
  for (int k = 3; k >= 0; --k) {
    s.sentouH();
    s.copy(kCell[k], {228, 165, 16, 16});
    s.present(0.01);
  }
  s.sentouH();
  EXPECT_EQ(play(0, s), 0u);
}

TEST_F(CommandAnimations, TheMinimumBombRisesStraightAndBlastsTo30Pixels) {
  FrameScript s;
  Throw(s, kBomb, {kMinimumApproach});  // its first frame is 32 px, larger than the sprite
  s.sound(Sound::Explosion);
  Blast(s, kMinimumBlast, 0.01);
  s.sentouH();
  EXPECT_EQ(play(1, s), 0u);
  EXPECT_EQ(g->ZoomRate, 1.0);  // the last scale used
}

TEST_F(CommandAnimations, TheLightBombSwingsInFromTheRightThenFlashesSixTimes) {
  FrameScript s;
  Throw(s, kBomb, {kLightApproach});
  s.sound(Sound::Flash);
  s.stage("flash");
  for (int pair = 0; pair < 6; ++pair)
    for (uint32_t flash : {kFlash1, kFlash2}) {
      s.sentouH();
      s.stretch(flash, {208, 145, 50, 50});
      s.present(0.01);
    }
  s.sentouH();
  EXPECT_EQ(play(2, s), 0u);
}

TEST_F(CommandAnimations, TheWindBombsTornadoesSpiralInCutAtTheTopEdgeThenBlastTo80Pixels) {
  FrameScript s;
  s.stage("tornadoes");
  for (const auto& frame : kTornadoes) {
    s.sentouH();
    for (const auto& [x, y] : frame) s.copy(kTornado, {x, y, 50, 50});  // a negative y is cut off
    s.present();  // no wait: the pace of presenting alone
  }
  s.sound(Sound::Explosion);
  Blast(s, kWindBlast, 0.005);
  s.sentouH();
  EXPECT_EQ(play(4, s), 0u);
}

TEST_F(CommandAnimations, TheTripleBombThrowsThreeBombsThenSevenVolleysOfThree) {
  const std::vector<Row> mirror = MirrorThrow();
  ASSERT_EQ((std::array{mirror[0].x, mirror[6].x, mirror[10].x}), (std::array{145, 265, 245}));
  Random replay = g->rng;
  FrameScript s;
  Throw(s, kBomb, {kLightApproach});
  Throw(s, kBomb, {mirror});
  Throw(s, kBomb, {kLightApproach});
  // The main blast grows 10, 20, 30 px about its place; the extra blasts are 15 px.
  ASSERT_EQ(SalvoBlast(0, 0, 1 / 3.0, 1), (Rect{230, 165, 10, 10}));
  ASSERT_EQ(SalvoBlast(0, 0, 3 / 3.0, 3), (Rect{214, 149, 30, 30}));
  Salvo(s, replay, g->rng.draws(), kTripleColumn);
  s.sentouH();
  EXPECT_EQ(s.ownPresents(), 54);
  EXPECT_EQ(play(3, s), 7u * (2 + 3 * 2 * 2));  // per volley a and b; per extra blast two offsets
}

TEST_F(CommandAnimations, TheRocketRisesWaitsHalfASecondFallsThenFiveVolleysOfSix) {
  Random replay = g->rng;
  FrameScript s;
  s.stage("rise");
  for (int y = 300; y >= 0; y -= 50) {
    s.sentouH();
    s.stretch(kRocket, {190, y, 76, 40});  // double size
    s.present(0.005);
  }
  s.stage("pause");
  s.sentouH();
  s.present(0.5);
  s.stage("fall");
  for (int y = 0; y <= 160; y += 20) {
    s.sentouH();
    s.stretch(kRocket, {210, y, 38, 20});  // its own size
    s.present(0.005);
  }
  ASSERT_EQ(SalvoBlast(0, 0, 1 / 2.0, 1), (Rect{225, 160, 15, 15}));
  ASSERT_EQ(SalvoBlast(0, 0, 6 / 2.0, 6), (Rect{160, 95, 90, 90}));
  Salvo(s, replay, g->rng.draws(), kRocketColumn);
  s.sentouH();
  EXPECT_EQ(s.ownPresents(), 47);
  EXPECT_EQ(play(5, s), 5u * (2 + 6 * 2 * 3));  // per extra blast its scale and two offsets
}

TEST_F(CommandAnimations, TheBaragulBombPlaysItsNineStepsAndEndsOnTheScene) {
  Random replay = g->rng;
  FrameScript s;
  // 1. Grey flashes.
  s.stage("grey flash");
  for (int n = 0; n < 4; ++n) {
    s.clear(Grey(64));
    s.present(0.01);
    s.sentouH();
    s.present(0.01);
  }
  // 2. Two bombs at once, the right-hand one drawn first.
  const std::vector<Row> mirror = MirrorThrow();
  Throw(s, kBomb, {kLightApproach, mirror});
  // 3. The three orbs, 96 px at x 144, 24, 264 first, 16 px at x 224, 204, 244 last.
  ASSERT_EQ(ThrownOrb(-7, 245, 0), (Rect{144, 149, 96, 96}));
  ASSERT_EQ(ThrownOrb(-7, 245, 1).x, 24);
  ASSERT_EQ(ThrownOrb(-7, 245, 2).x, 264);
  ASSERT_EQ(ThrownOrb(3, 170, 1), (Rect{204, 154, 16, 16}));
  OrbThrow(s, {kEnesse, kNipto, kDriver});
  // 4. The salvo; the main blast runs from (210, 145), 30 px, to (70, 5), 180 px.
  ASSERT_EQ(SalvoBlast(0, 0, 1, 1), (Rect{210, 145, 30, 30}));
  ASSERT_EQ(SalvoBlast(0, 0, 6, 6), (Rect{70, 5, 180, 180}));
  Salvo(s, replay, g->rng.draws(), kBaragulColumn);
  // 5. The blast that outgrows the screen, over the scene: it is drawn up to j = 11 (330 px
  // at (70, 5)); from j = 13 on it reaches past the back buffer and draws nothing.
  s.stage("outgrowing blast");
  s.sentouH();
  s.sound(Sound::GrowingBlast);
  auto grown = [](int j) { return Rect{270 - 20 * j - 2 * (1 - j), 205 - 20 * j - 2 * (1 - j), 30 * j, 30 * j}; };
  ASSERT_EQ(grown(1), (Rect{250, 185, 30, 30}));
  ASSERT_EQ(grown(11), (Rect{70, 5, 330, 330}));
  ASSERT_EQ(grown(35), (Rect{-362, -427, 1050, 1050}));
  for (int j = 1; j <= 35; j += 2) {
    s.stretch(kBlast, grown(j));
    s.present(0.02);
  }
  // 6. The spiral of orbs over the blast, one present a frame.
  s.stage("orb spiral");
  s.sound(Sound::OrbCascade);
  for (int t = 0; t <= 200; t += 4) {
    const uint32_t orbs[4] = {kEnesse, kDriver, kEnesse, kNipto};
    for (int k = 0; k < 4; ++k) s.stretch(orbs[k], SpiralOrb(t, 3.14 * (t / 100.0 + 0.5 * k)));
    s.present(0.005);
  }
  // 7. The white band.
  s.stage("white band");
  for (int j = 10; j <= 150; j += 10) {
    s.stretch(kWhite, {0, 150 - j, 500, 2 * j});
    s.present(0.02);
  }
  // 8. The grey fade, from 250 to 100.
  s.stage("grey fade");
  for (int level = 250; level >= 100; level -= 10) {
    s.clear(Grey(level));
    s.present(0.02);
  }
  // 9. The scene again.
  s.sentouH();
  EXPECT_EQ(s.ownPresents(), 160);
  EXPECT_EQ(play(9, s), 5u * (2 + 6 * 2 * 3));
}

TEST_F(CommandAnimations, TheThreeElementalBombsDifferOnlyInTheirOrb) {
  // The spiral's first frame puts the four orbs on one another; in its last the third lies
  // above the top edge and is not drawn.
  ASSERT_EQ(SpiralOrb(0, 0), (Rect{210, 145, 50, 50}));
  ASSERT_EQ(SpiralOrb(200, 3.14 * 200 / 100), (Rect{209, 344, 75, 75}));
  ASSERT_EQ(SpiralOrb(200, 3.14 * (2 + 0.5)), (Rect{409, 145, 75, 75}));
  ASSERT_EQ(SpiralOrb(200, 3.14 * (2 + 1.0)), (Rect{210, -55, 75, 75}));
  ASSERT_EQ(SpiralOrb(200, 3.14 * (2 + 1.5)), (Rect{10, 143, 75, 75}));
  for (const auto& [command, orb] : {std::pair{6, kEnesse}, {7, kNipto}, {8, kDriver}}) {
    SCOPED_TRACE(command);
    FrameScript s;
    OrbThrow(s, {orb, orb, orb});
    s.sound(Sound::OrbSpiral);
    s.stage("orb spiral");
    for (int j = 0; j <= 200; j += 4) {
      s.stretch(orb, SpiralOrb(j, 3.14 * j / 100));
      for (double h : {0.5, 1.0, 1.5}) s.stretch(orb, SpiralOrb(j, 3.14 * (j / 100.0 + h)));
      s.present(0.005);
      s.present();
    }
    s.sentouH();
    EXPECT_EQ(s.presents(), 125);
    EXPECT_EQ(play(command, s), 0u);
    EXPECT_EQ(g->ZoomRate, 1.0);
  }
}

}  // namespace
}  // namespace veldara
