// Walking off the edge of a map: the field scrolls, one cell a frame, onto the neighbour.
#pragma once
#include <optional>

#include "shell/game.h"

namespace veldara {

enum class Edge { West, South, East, North };

// The edge a step of (dx, dy) would walk off, tested west, south, east, north.
std::optional<Edge> EdgeOfStep(const Game& g, int dx, int dy);
// Scrolls onto the neighbour across `edge`; she ends on its far edge cell, one step in.
void MapEdgeScroll(Game& g, Edge edge);
// Copies the tiles of the current map into the scroll buffer.
void EmeCopy(Game& g);
// One frame of the scroll: the buffer's tiles and the heroine, presented.
void MapScrolling(Game& g);

}  // namespace veldara
