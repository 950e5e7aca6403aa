#include "field/field_drawing.h"

#include <gtest/gtest.h>

#include "field_pixels.h"
#include "game_fixture.h"

namespace veldara {
namespace {

using test::GameFixture;
using test::TilePixel;

class FieldDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    // Map 0 holds a different tile kind in every cell.
    for (int y = 1; y <= 14; ++y)
      for (int x = 1; x <= 15; ++x) fx.world.maps[0].tiles[y][x - 1] = (x * 7 + y * 3) % 130;
    g = &fx.startFrom(0);
  }
  GameFixture fx;
  Game* g = nullptr;
};

TEST_F(FieldDrawing, CellsLieAt32xMinus42And32yMinus30) {
  const plat::Surface& back = *g->dd.surface(0);
  for (int y = 1; y <= 14; ++y)
    for (int x = 1; x <= 15; ++x) {
      if (x == g->PosX && y == g->PosY) continue;
      const int tile = g->MapTile[0][x][y];
      for (int j : {0, 13, 31})
        for (int i : {10, 20, 31}) {
          const int px = CellX(x) + i, py = CellY(y) + j;
          if (px >= back.width) continue;
          ASSERT_EQ(back.at(px, py), TilePixel(*g, tile, i, j, 0)) << x << "," << y;
        }
    }
  // Column 1 starts 10 pixels left of the window: its first visible pixel is the tile's 11th.
  EXPECT_EQ(back.at(0, CellY(5) + 4), TilePixel(*g, g->MapTile[0][1][5], 10, 4, 0));
  // Rows 0..1 and 450..452 stay black.
  for (int x = 0; x < 470; x += 7) {
    EXPECT_EQ(back.at(x, 0), 0u);
    EXPECT_EQ(back.at(x, 1), 0u);
    EXPECT_EQ(back.at(x, 452), 0u);
  }
}

TEST_F(FieldDrawing, HeroineFacesMukiInMapWriteAndLastMukiInDrawHeroine) {
  const plat::Surface& back = *g->dd.surface(0);
  auto heroineShows = [&](int direction) {
    return test::HeroineShownAt(*g, back, CellX(g->PosX), CellY(g->PosY), direction);
  };
  g->Muki = 2;
  MapWrite(*g);
  EXPECT_TRUE(heroineShows(2));
  g->LastMuki = 4;
  MapWriteH(*g);
  DrawHeroine(*g);
  EXPECT_TRUE(heroineShows(4));
  // With no direction the frame shows the map alone.
  g->Muki = 0;
  MapWrite(*g);
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 32; ++i)
      ASSERT_EQ(back.at(CellX(g->PosX) + i, CellY(g->PosY) + j),
                TilePixel(*g, g->MapTile[0][g->PosX][g->PosY], i, j, 0));
}

TEST_F(FieldDrawing, PresentKeepsTheControlsInFront) {
  fx.host.composePictures = true;
  MapWrite(*g);
  const plat::Surface& shown = fx.host.lastShown();
  const plat::Surface& panel = g->pictures.windowSurface(WindowPicture::StatusPanel);
  const plat::Surface& back = *g->dd.surface(0);
  // The status panel stands over x 464..623 (its picture starts 4 rows above the window);
  // rows 30..180 hold no value label.
  int differ = 0;
  for (int y = 30; y < 180; y += 3)
    for (int x = 464; x < 624; x += 3) {
      ASSERT_EQ(shown.at(x, y), panel.at(x - 464, y + 4));
      differ += back.at(x, y) != shown.at(x, y);
    }
  EXPECT_GT(differ, 0);  // the map's column 15 lies under it
  // The message window, once shown, covers the field from y = 291.
  g->form.Ap(1).show();
  g->form.Text1().hide();
  g->form.Text3().hide();
  MapWrite(*g);
  const plat::Surface& frame = g->pictures.windowSurface(WindowPicture::MessageWindow);
  for (int y = 291; y < 451; y += 5)
    for (int x = 0; x < 460; x += 5) ASSERT_EQ(fx.host.lastShown().at(x, y), frame.at(x, y - 291));
}

TEST_F(FieldDrawing, ReturnToFieldClosesTheMessageWindowAndArmsTheFieldMode) {
  g->form.Timer1.setEnabled(false);
  g->form.Timer2.setEnabled(true);
  g->form.Ap(1).show();
  g->form.Text1().show();
  const int presents = fx.host.presents;
  ReturnToField(*g);
  EXPECT_TRUE(g->form.Timer1.Enabled());
  EXPECT_FALSE(g->form.Timer2.Enabled());
  EXPECT_FALSE(g->form.Ap(1).visible());
  EXPECT_FALSE(g->form.Text1().visible());
  EXPECT_EQ(fx.host.presents, presents + 1);
}

}  // namespace
}  // namespace veldara
