#include "field_moves.h"

namespace worldcheck {

Cell AfterWarps(const BuiltWorld& w, Cell at) {
  const veldara::WorldTables& t = w.tables;
  bool found = false;
  for (int i = 1; i < t.WarpCount; i += 2)
    if (t.WarpMap[i] == at.map && t.WarpX[i] == at.x && t.WarpY[i] == at.y) {
      at = {t.WarpMap[i + 1], t.WarpX[i + 1], t.WarpY[i + 1]};
      found = true;  // the scan goes on with the new place
    }
  if (found) return at;
  for (int i = 2; i <= t.WarpCount; i += 2)
    if (t.WarpMap[i] == at.map && t.WarpX[i] == at.x && t.WarpY[i] == at.y)
      at = {t.WarpMap[i - 1], t.WarpX[i - 1], t.WarpY[i - 1]};
  return at;
}

Cell AfterStep(const BuiltWorld& w, const StoryFlags& f, Cell at) {
  if (at.map == 28 && at.y > 6) at.map = 31;
  if (f.forest == 0 && at.map == 12 && at.x == 10 && at.y == 7) at.y += 1;
  return AfterWarps(w, at);
}

std::vector<Cell> Moves(const BuiltWorld& w, const StoryFlags& f, const Cell& from) {
  const veldara::WorldTables& t = w.tables;
  std::vector<Cell> out;
  static const int dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
  for (int d = 0; d < 4; ++d) {
    const int nx = from.x + dx[d], ny = from.y + dy[d];
    if (nx < 1) {
      out.push_back({t.MapWest[from.map], 15, from.y});
    } else if (ny > 14) {
      out.push_back({t.MapSouth[from.map], from.x, 1});
    } else if (nx > 15) {
      out.push_back({t.MapEast[from.map], 1, from.y});
    } else if (ny < 1) {
      out.push_back({t.MapNorth[from.map], from.x, 14});
    } else if (Walkable(w, f, from.map, nx, ny)) {
      out.push_back(AfterStep(w, f, {from.map, nx, ny}));
    }
  }
  return out;
}

}  // namespace worldcheck
