/*
 * Draws the field onto surface 0. DrawMap clears it and lays the tiles cell by cell, and the
 * heroine's sprite goes over them; only MapWrite and RedrawField present. LeaveBattleView disarms
 * Timer2 and closes the message window, then redraws between pumps; ReturnToField arms Timer1
 * first.
 */
#include "field/field_drawing.h"

#include "shell/present.h"

namespace veldara {
namespace {

constexpr int kTileSheet = 2;
constexpr int kHeroineSheet = 3;

// Clears the back buffer and draws the map `map`.
void DrawMap(Game& g, int map) {
  g.dd.ddClear(0, g.dd.ddColor(0));
  // Rows and columns count from 1, so cell (1, 1) lands at pixel (-10, 2).
  for (int y = 1; y <= kMapRows; ++y)
    for (int x = 1; x <= kMapColumns; ++x) DrawTile(g, g.MapTile[map][x][y], CellX(x), CellY(y));
}

}  // namespace

void DrawTileOn(Game& g, int32_t dst, int32_t clipRight, int tile, int x, int y) {
  // Tile sheet 2 is read in 32 x 32 blocks: TileSx and TileSy give the tile's column and row on
  // it.
  g.dd.ddSafeBltFast(dst, x, y, 32, 32, clipRight, g.ScreenH, g.Surf[kTileSheet], 32 * g.TileSx[tile],
                     32 * g.TileSy[tile], 0, 0, -1);
}

void DrawTile(Game& g, int tile, int x, int y) { DrawTileOn(g, 0, g.ScreenW, tile, x, y); }

// The source x is 16 · Ashi + 16 and the source row is direction - 1; for example, direction 3
// reads y = 64.
void DrawHeroineOn(Game& g, int32_t dst, int32_t clipRight, int x, int y, int direction) {
  // Direction 0 gives the source row -32, which the clipping reduces to nothing.
  g.dd.ddSafeBltFast(dst, x, y, 32, 32, clipRight, g.ScreenH, g.Surf[kHeroineSheet], 16 * g.Ashi + 16,
                     32 * (direction - 1), 0, 0, -1);
}

void DrawHeroineAt(Game& g, int x, int y, int direction) { DrawHeroineOn(g, 0, g.ScreenW, x, y, direction); }

void MapWrite(Game& g) {
  DrawMap(g, g.MapNo);
  DrawHeroineAt(g, CellX(g.PosX), CellY(g.PosY), g.Muki);
  Present(g);
}

void MapWriteH(Game& g) { DrawMap(g, g.MapNo); }

void DrawHeroine(Game& g) { DrawHeroineAt(g, CellX(g.PosX), CellY(g.PosY), g.LastMuki); }

void CloseMessageWindow(Game& g) {
  g.form.Ap(1).hide();
  g.form.Ap(1).Refresh();
  g.form.Text1().hide();
  g.form.Text3().hide();
}

void RedrawField(Game& g) {
  MapWriteH(g);
  DrawHeroine(g);
  Present(g);
}

void LeaveBattleView(Game& g) {
  g.form.Timer2.setEnabled(false);
  CloseMessageWindow(g);
  g.window.pump();
  RedrawField(g);
  g.window.pump();
}

void ReturnToField(Game& g) {
  g.form.Timer1.setEnabled(true);
  LeaveBattleView(g);
}

}  // namespace veldara
