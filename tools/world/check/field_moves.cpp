/*
 * Models the heroine's movement on the field. Move either scrolls onto a neighbouring map through
 * MapWest, MapSouth, MapEast or MapNorth, or takes an in-map step that must be walkable and then
 * goes through AfterStep, which applies the map 28 to 31 switch and the forest refusal before
 * AfterWarps. Moves collects the up to four results, and ShortestWalk searches breadth first over
 * Cell indexes with Move, so its walks obey the same rules.
 */
#include "field_moves.h"

#include <algorithm>
#include <deque>

namespace worldcheck {

Cell AfterWarps(const BuiltWorld& w, Cell at) {
  const veldara::WorldTables& t = w.tables;
  bool found = false;
  // Points pair up as (1, 2), (3, 4) and so on; standing on odd point i sends her to i + 1, and
  // because `at` changes inside the loop, a later odd point sitting on that destination chains a
  // second warp.
  for (int i = 1; i < t.WarpCount; i += 2)
    if (t.WarpMap[i] == at.map && t.WarpX[i] == at.x && t.WarpY[i] == at.y) {
      at = {t.WarpMap[i + 1], t.WarpX[i + 1], t.WarpY[i + 1]};
      found = true;  // the scan goes on with the new place
    }
  // The even points are scanned only when no odd point matched, and each sends her back to the
  // point before it.
  if (found) return at;
  for (int i = 2; i <= t.WarpCount; i += 2)
    if (t.WarpMap[i] == at.map && t.WarpX[i] == at.x && t.WarpY[i] == at.y)
      at = {t.WarpMap[i - 1], t.WarpX[i - 1], t.WarpY[i - 1]};
  return at;
}

Cell AfterStep(const BuiltWorld& w, const StoryFlags& f, Cell at) {
  if (at.map == 28 && at.y > 6) at.map = 31;
  // Without the forest flag, arriving on map 12 (10, 7) pushes her one row down to (10, 8) before
  // the warps are checked.
  if (f.forest == 0 && at.map == 12 && at.x == 10 && at.y == 7) at.y += 1;
  return AfterWarps(w, at);
}

std::optional<Cell> Move(const BuiltWorld& w, const StoryFlags& f, const Cell& from, int direction) {
  const veldara::WorldTables& t = w.tables;
  static const int dx[5] = {0, 0, 1, 0, -1}, dy[5] = {0, -1, 0, 1, 0};
  const int nx = from.x + dx[direction], ny = from.y + dy[direction];
  // Edge scrolls skip both Walkable and the warps: leaving column 1 westward lands on column 15 of
  // MapWest's map in the same row.
  if (nx < 1) return Cell{t.MapWest[from.map], 15, from.y};
  if (ny > 14) return Cell{t.MapSouth[from.map], from.x, 1};
  if (nx > 15) return Cell{t.MapEast[from.map], 1, from.y};
  if (ny < 1) return Cell{t.MapNorth[from.map], from.x, 14};
  if (!Walkable(w, f, from.map, nx, ny)) return std::nullopt;
  return AfterStep(w, f, {from.map, nx, ny});
}

std::vector<Cell> Moves(const BuiltWorld& w, const StoryFlags& f, const Cell& from) {
  std::vector<Cell> out;
  for (int d = 1; d <= 4; ++d)
    if (const auto to = Move(w, f, from, d)) out.push_back(*to);
  return out;
}

std::optional<Walk> ShortestWalk(const BuiltWorld& w, const StoryFlags& f, const Cell& start,
                                 const std::function<bool(const Cell&)>& arrived, int maxSteps) {
  // Breadth first; each place remembers the place and the direction it was first reached by.
  std::vector<int> parent(Cell::kCount, -1), steps(Cell::kCount, 0);
  std::vector<int8_t> by(Cell::kCount, 0);
  std::deque<Cell> queue{start};
  // The start is its own parent, so it is never queued again and the path reconstruction stops on
  // it.
  parent[start.index()] = start.index();
  while (!queue.empty()) {
    const Cell at = queue.front();
    queue.pop_front();
    if (arrived(at)) {
      Walk walk;
      // Parents are followed back to the start, so when `arrived` holds at the start the walk
      // comes out empty.
      for (Cell c = at; !(c == start);) {
        walk.cells.push_back(c);
        walk.directions.push_back(by[c.index()]);
        c = Cell::fromIndex(parent[c.index()]);
      }
      std::reverse(walk.cells.begin(), walk.cells.end());
      std::reverse(walk.directions.begin(), walk.directions.end());
      return walk;
    }
    // Places at maxSteps are still tested for arrival but not expanded further.
    if (steps[at.index()] >= maxSteps) continue;
    for (int d = 1; d <= 4; ++d) {
      const auto to = Move(w, f, at, d);
      // The first visit wins; breadth first order makes that the fewest steps.
      if (!to || parent[to->index()] >= 0) continue;
      parent[to->index()] = at.index();
      steps[to->index()] = steps[at.index()] + 1;
      by[to->index()] = int8_t(d);
      queue.push_back(*to);
    }
  }
  return std::nullopt;
}

}  // namespace worldcheck
