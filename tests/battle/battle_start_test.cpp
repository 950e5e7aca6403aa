#include "battle/battle_start.h"

#include <cmath>
#include <set>

#include "battle/battle_scene.h"
#include "battle_fixture.h"
#include "field/field_drawing.h"
#include "program/run.h"

namespace veldara {
namespace {

using test::BattleFixture;
using test::BoundingBox;
using test::kEnemyColour;
using test::Rect;

constexpr uint32_t kMarkColour = 0xE01C7A;  // a tile of the test's own colour

class BattleStart : public BattleFixture {
 protected:
  // Paints tile 9 of the tile sheet in the mark colour and lays it on map 5 at cell (x, y).
  void markCell(Game& g, int x, int y) {
    plat::Surface* sheet = g.dd.surface(g.Surf[2]);
    for (int sy = 0; sy < 32; ++sy)
      for (int sx = 0; sx < 32; ++sx) sheet->at(32 * g.TileSx[9] + sx, 32 * g.TileSy[9] + sy) = kMarkColour;
    g.MapTile[5][x][y] = 9;
  }
  // Paints every row r of the battle background in the colour r, to tell its rows apart.
  void numberBackgroundRows(Game& g) {
    plat::Surface* back = g.dd.surface(g.Surf[kBattleBack]);
    for (int y = 0; y < back->height; ++y)
      for (int x = 0; x < back->width; ++x) back->at(x, y) = 0x010000u + uint32_t(y);
  }
};

// Where the source span [from, to) of a stretch of `source` pixels from `start` onto `dest`
// pixels lands: nearest pixel, destination pixel d shows source pixel start + floor(d x source / dest).
std::pair<int, int> Landing(int from, int to, int start, int source, int dest) {
  auto first = [&](int s) { return int((int64_t(s - start) * dest + source - 1) / source); };
  return {first(from), first(to) - first(from)};
}

TEST_F(BattleStart, ARandomBattleStartsOnTheStepThatEmptiesTheCounter) {
  Game& g = newGame();
  const int presents = fx.host.presents;
  stepIntoBattle(g);
  EXPECT_EQ(fx.host.presents - presents, 2 + 16);  // the step at speed 1, then the transition
  EXPECT_EQ(ArmedMode(g), 2);
  EXPECT_EQ(g.BossSen, 0);
  EXPECT_TRUE(g.TekiNo >= 3 && g.TekiNo <= 5) << g.TekiNo;
  EXPECT_EQ(g.form.Text1().text(), "テキ" + std::to_string(g.TekiNo) + "が現れた！");
  EXPECT_EQ(g.form.Text3().text(), "");
  EXPECT_TRUE(g.form.Ap(1).visible());
  EXPECT_EQ(g.TekiHP, g.TekiMaxHP[g.TekiNo]);
  EXPECT_EQ(g.TimeGauge[1], 0);
  EXPECT_EQ(g.TimeGauge[2], 0);
  EXPECT_EQ(g.GaugeSide, 1);
  EXPECT_EQ(g.ZoomRate, 1.5);
  EXPECT_GE(g.EncountCnt, 10);
}

TEST_F(BattleStart, TheGaugeThresholdIsThatOfTheEnemyOfThisBattle) {
  // Enemy kinds 3, 4, 5 have speeds 13, 14, 15; a few battles meet each of them.
  Game& g = newGame();
  std::set<int> met;
  for (int battle = 0; battle < 12; ++battle) {
    g.form.Timer2.setEnabled(false);
    g.PosY = 7;
    g.TosSpeed = int16_t(17 + battle);
    stepIntoBattle(g);
    met.insert(g.TekiNo);
    EXPECT_EQ(g.GaugeMax, (13 + (g.TekiNo - 3) + g.TosSpeed) * 4);
  }
  EXPECT_EQ(met, (std::set<int>{3, 4, 5}));
}

TEST_F(BattleStart, EachThirdOfTheDrawPicksItsOwnEnemySlotOfTheMap) {
  // The step draws the next encounter counter, then the battle the slot: floor(3 r). The
  // counter's draw lies in another third, so the slot's cannot be mistaken for it.
  const struct {
    float low, high;
    int kind;
  } cases[] = {{0, 1 / 3.0f, 5}, {0.34f, 0.66f, 3}, {0.67f, 1, 4}};
  for (const auto& c : cases) {
    fx.world.maps[5].enemies = {5, 3, 4};
    Game& g = newGame();
    nextDraws(g, 2, [&](auto& d) {
      return d[1] >= c.low && d[1] < c.high && std::floor(3 * d[0]) != std::floor(3 * d[1]);
    });
    stepIntoBattle(g);
    EXPECT_EQ(g.rng.draws(), 2u);
    EXPECT_EQ(g.TekiNo, c.kind) << c.low;
    fx.game.reset();
  }
}

TEST_F(BattleStart, ABossBattleKeepsItsEnemyDrawsNothingAndSaysTheDuel) {
  Game& g = newGame();
  g.TekiNo = 11;
  g.ShibireFlag = 1;
  g.form.Timer1.setEnabled(false);
  const uint64_t draws = g.rng.draws();
  BossSenStart(g);
  EXPECT_EQ(g.rng.draws(), draws);
  EXPECT_EQ(g.TekiNo, 11);
  EXPECT_EQ(g.BossSen, 1);
  EXPECT_EQ(g.ShibireFlag, 0);
  EXPECT_EQ(g.GaugeMax, (21 + 17) * 4);
  EXPECT_EQ(g.form.Text1().text(), "テキ11との対決だ！");
  EXPECT_EQ(ArmedMode(g), 2);
}

TEST_F(BattleStart, TheFieldZoomNarrowsOntoTheCentreInSevenFrames) {
  Game& g = newGame();
  markCell(g, 8, 8);  // WorkCanvas (214, 226) to (245, 257)
  keepFrames();
  stepIntoBattle(g);
  ASSERT_EQ(frames.size(), 2u + 16u);
  for (int k = 1; k <= 7; ++k) {
    const int i = 2 * k, start = 14 * i, side = 450 - 28 * i;
    const auto [x, w] = Landing(214, 246, start, side, 450);
    const auto [y, h] = Landing(226, 258, start, side, 450);
    const auto box = BoundingBox(frames[1 + k], kMarkColour);
    ASSERT_TRUE(box) << "frame " << k;
    EXPECT_EQ(*box, (Rect{x, y, std::min(w, 450 - x), std::min(h, 450 - y)})) << "frame " << k;
  }
  EXPECT_FALSE(BoundingBox(frames[9], kMarkColour));  // the black frame
  for (uint32_t p : frames[9].pixels) ASSERT_EQ(p, 0u);
}

TEST_F(BattleStart, TheZoomShowsTheHeroineFacingHerStepAndABossZoomShowsNone) {
  Game& g = newGame();
  stepIntoBattle(g);  // she stepped down onto (8, 8)
  const plat::Surface& canvas = *g.dd.surface(g.Surf[kWorkCanvas]);
  auto cell = [&](const plat::Surface& s) {
    std::vector<uint32_t> px;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) px.push_back(s.at(CellX(8) + x, CellY(8) + y));
    return px;
  };
  // The field's last frame of the step showed her on (8, 8) facing down.
  MapWriteH(g);
  DrawHeroineAt(g, CellX(8), CellY(8), 3);
  EXPECT_EQ(cell(canvas), cell(*g.dd.surface(0)));
  // So does the whole canvas, rows 1 to 14 of columns 1 to 14: column 15 reaches past its
  // 460 pixels and is left out.
  for (int y = CellY(1); y < CellY(14) + 32; ++y)
    for (int x = 0; x < CellX(15); ++x)
      ASSERT_EQ(canvas.at(x, y), g.dd.surface(0)->at(x, y)) << "(" << x << ", " << y << ")";

  g.form.Timer2.setEnabled(false);
  g.Muki = 0;  // as every talk leaves it
  g.TekiNo = 7;
  BossSenStart(g);
  MapWriteH(g);
  EXPECT_EQ(cell(canvas), cell(*g.dd.surface(0)));  // the tile alone
}

TEST_F(BattleStart, TheOpeningWidensTheBandAndGrowsTheEnemyToFullSize) {
  Game& g = newGame();
  paintEnemies(g);
  numberBackgroundRows(g);
  std::vector<int64_t> at;
  fx.host.onPresent = [&](const plat::Surface& s) {
    frames.push_back(s);
    at.push_back(std::llround(fx.host.now() * 1e6));
  };
  const double t0 = fx.host.now();
  stepIntoBattle(g);
  // The step's 2 presents, the transition's 16 and the seven waits of 0.01 s of the opening.
  const double took = fx.host.now() - t0;
  EXPECT_GE(took, 18 * 0.016667 + 7 * 0.01);
  EXPECT_LT(took, 18 * 0.016667 + 7 * 0.01 + 0.001);
  ASSERT_EQ(frames.size(), 18u);
  // A present costs 16,667 us on the test host: the zoom, the black frame and the background
  // follow one another without a wait; each opening frame waits 0.01 s after its present.
  for (size_t k = 3; k < 18; ++k)
    EXPECT_NEAR(at[k] - at[k - 1], (k >= 12 ? 10'000 : 0) + 16'667, 1) << "present " << k + 1;
  // The background copied whole, then the seven opening frames.
  EXPECT_EQ(frames[10].at(5, 0), 0x010000u);
  EXPECT_EQ(frames[10].at(5, 299), 0x010000u + 299);
  const Rect enemy[] = {{0, 0, 0, 0}, {225, 135, 30, 30}, {210, 120, 60, 60}, {195, 105, 90, 90},
                        {180, 90, 120, 120}, {165, 75, 150, 150}, {150, 60, 180, 180}};
  for (int k = 0; k < 7; ++k) {
    const int i = 20 * k;
    const plat::Surface& f = frames[11 + size_t(k)];
    const auto box = BoundingBox(f, kEnemyColour);
    if (k == 0) EXPECT_FALSE(box);
    else EXPECT_EQ(box, enemy[k]) << "frame " << k + 1;
    EXPECT_EQ(f.at(5, 0), 0x010000u + uint32_t(120 - i)) << "frame " << k + 1;
    EXPECT_EQ(f.at(5, 299), 0x010000u + uint32_t(179 + i)) << "frame " << k + 1;
    EXPECT_EQ(f.at(5, 300), 0u);
  }
  const plat::Surface last = frames.back();
  SentouH(g);
  EXPECT_EQ(last.pixels, frames.back().pixels);
}

TEST(EncounterCounter, TheSetUpDrawIsFlooredInDoublePrecision) {
  // With this seed the set-up's draw is 0.449999988: times 20 in single precision rounds up
  // to 9, in double precision it is 8.99999976.
  test::GameFixture fx(8082750);
  fx.world.writeSounds();
  Game& g = fx.startFrom(0);
  EXPECT_EQ(g.rng.draws(), 1u);
  EXPECT_EQ(g.EncountCnt, 18);
}

TEST(EncounterCounter, TheFieldDrawIsFlooredInDoublePrecision) {
  // With this seed the second draw, the field's new counter, is 0.766666651: times 30 it is
  // 22.99999953, which single precision rounds up to 23.
  test::GameFixture fx(472939);
  fx.world.writeSounds();
  Game& g = fx.startFrom(0);
  g.EncountCnt = 0;
  Tick(g, 1);
  EXPECT_EQ(g.EncountCnt, 32);
  EXPECT_TRUE(g.form.Timer2.Enabled());
}

}  // namespace
}  // namespace veldara
