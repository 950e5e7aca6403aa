/*
 * Reads the game's tile sheet (Surf[2]) and heroine sheet (Surf[3]) to predict and check the
 * pixels the field drawing leaves on a picture.
 */
#include "field_pixels.h"

#include "field/field_drawing.h"

namespace veldara::test {

uint32_t TilePixel(Game& g, int tile, int i, int j, uint32_t under) {
  const plat::Surface& sheet = *g.dd.surface(g.Surf[2]);
  // Tiles are 32-pixel cells placed by TileSx and TileSy; TileSx 2 with i 5 reads sheet column 69.
  const uint32_t p = sheet.at(32 * g.TileSx[tile] + i, 32 * g.TileSy[tile] + j);
  return p == sheet.colorKey ? under : p;
}

bool HeroineShownAt(Game& g, const plat::Surface& picture, int x, int y, int direction) {
  const plat::Surface& sheet = *g.dd.surface(g.Surf[3]);
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 32; ++i) {
      // Sheet column 32 holds walking frame 1, and each direction's row is 32 pixels below the
      // last, with direction 1 at the top.
      const uint32_t p = sheet.at(32 + i, 32 * (direction - 1) + j);
      if (p != sheet.colorKey && picture.at(x + i, y + j) != p) return false;
    }
  return true;
}

bool TileShownAt(Game& g, const plat::Surface& picture, int map, int x, int y) {
  const int tile = g.MapTile[map][x][y];
  // Nine sample pixels, each expected to match the tile drawn over black.
  for (int j : {0, 13, 31})
    for (int i : {10, 20, 31})
      if (picture.at(CellX(x) + i, CellY(y) + j) != TilePixel(g, tile, i, j, 0)) return false;
  return true;
}

}  // namespace veldara::test
