// What the field drawing puts on a picture: a tile's pixels and the heroine's sprite.
#pragma once
#include "draw/surface.h"
#include "shell/game.h"

namespace veldara::test {

// The pixel that tile `tile` puts at its offset (i, j), or `under` where it is transparent.
uint32_t TilePixel(Game& g, int tile, int i, int j, uint32_t under);
// Whether `picture` shows the heroine's sprite of `direction` (walking frame 1) with its top
// left at (x, y): every opaque pixel of the sprite is there.
bool HeroineShownAt(Game& g, const plat::Surface& picture, int x, int y, int direction);
// Whether `picture` shows map `map`'s tile at cell (x, y), checked at a few of its pixels over black.
bool TileShownAt(Game& g, const plat::Surface& picture, int map, int x, int y);

}  // namespace veldara::test
