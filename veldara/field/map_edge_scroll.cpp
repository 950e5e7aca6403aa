#include "field/map_edge_scroll.h"

#include <cmath>

#include "field/field_drawing.h"
#include "shell/present.h"

namespace veldara {

std::optional<Edge> EdgeOfStep(const Game& g, int dx, int dy) {
  if (g.PosX + dx < 1) return Edge::West;
  if (g.PosY + dy > kMapRows) return Edge::South;
  if (g.PosX + dx > kMapColumns) return Edge::East;
  if (g.PosY + dy < 1) return Edge::North;
  return std::nullopt;
}

void EmeCopy(Game& g) {
  for (int y = 1; y <= kMapRows; ++y)
    for (int x = 1; x <= kMapColumns; ++x) g.ScrollBuf[x][y] = g.MapTile[g.MapNo][x][y];
}

void MapScrolling(Game& g) {
  g.dd.ddClear(0, g.dd.ddColor(0));
  for (int y = 1; y <= kMapRows; ++y)
    for (int x = 1; x <= kMapColumns; ++x) DrawTile(g, g.ScrollBuf[x][y], CellX(x), CellY(y));
  // She walks 32 k / 15 (or / 14) pixels against the moving tiles, floored towards minus infinity.
  const int k = g.ScrollStep;
  const int x = CellX(g.PosX) + int(std::floor(g.MukiDX[g.Muki] * k * 32 / 15.0));
  const int y = CellY(g.PosY) + int(std::floor(g.MukiDY[g.Muki] * k * 32 / 14.0));
  DrawHeroineAt(g, x, y, g.Muki);
  Present(g);
}

void MapEdgeScroll(Game& g, Edge edge) {
  // The tiles move one cell a frame against the walk, (sx, sy), and carry her with them; the
  // neighbour's line that comes into view enters at the side she walks towards.
  const int sx = edge == Edge::West ? 1 : edge == Edge::East ? -1 : 0;
  const int sy = edge == Edge::North ? 1 : edge == Edge::South ? -1 : 0;
  const int here = g.MapNo;
  const int next = edge == Edge::West   ? g.MapWest[here]
                   : edge == Edge::East ? g.MapEast[here]
                   : edge == Edge::North ? g.MapNorth[here]
                                         : g.MapSouth[here];
  const int frames = sx != 0 ? kMapColumns : kMapRows;
  auto& buf = g.ScrollBuf;
  EmeCopy(g);
  for (int k = 1; k <= frames; ++k) {
    // The neighbour's column or row k from the edge she walks towards.
    const int line = (sx > 0 || sy > 0) ? frames + 1 - k : k;
    if (sx != 0) {
      const int in = sx > 0 ? 1 : kMapColumns;
      for (int y = 1; y <= kMapRows; ++y) {
        for (int x = sx > 0 ? kMapColumns : 1; x != in; x -= sx) buf[x][y] = buf[x - sx][y];
        buf[in][y] = g.MapTile[next][line][y];
      }
    } else {
      const int in = sy > 0 ? 1 : kMapRows;
      for (int x = 1; x <= kMapColumns; ++x) {
        for (int y = sy > 0 ? kMapRows : 1; y != in; y -= sy) buf[x][y] = buf[x][y - sy];
        buf[x][in] = g.MapTile[next][x][line];
      }
    }
    g.PosX = int16_t(g.PosX + sx);
    g.PosY = int16_t(g.PosY + sy);
    g.ScrollStep = int16_t(k);
    MapScrolling(g);
  }
  // She has walked one cell onto the neighbour, on its edge at the side she came from.
  if (sx != 0) g.PosX = int16_t(sx > 0 ? kMapColumns : 1);
  if (sy != 0) g.PosY = int16_t(sy > 0 ? kMapRows : 1);
  g.MapNo = int16_t(next);
}

}  // namespace veldara
