// Warps and map edges.
#include <map>

#include "world_rules.h"

namespace worldcheck {
namespace {

// All story flags at their first value.
const StoryFlags kStart{};
// All story flags at their last value: screw 2, forest 1, recover 1, cutter 1 and raid 1.
const StoryFlags kLate{2, 1, 1, 1, 1};

// A cell counts when it is walkable at either end of the story; flag combinations in between are
// not tried.
bool walkableSometime(const BuiltWorld& w, int map, int x, int y) {
  return Walkable(w, kStart, map, x, y) || Walkable(w, kLate, map, x, y);
}

// Maps 28 and 31 are one place: below row 6 map 28 is map 31.
bool samePlace(int a, int b) { return a == b || ((a == 28 || a == 31) && (b == 28 || b == 31)); }

}  // namespace

Problems CheckWarps(const BuiltWorld& w) {
  Problems out;
  const auto& t = w.tables;
  std::map<int, int> pointAt;  // cell index -> point
  // Points run from 1 to WarpCount inclusive, the same numbering AfterWarps scans.
  for (int i = 1; i <= t.WarpCount; ++i) {
    const Cell c{t.WarpMap[i], t.WarpX[i], t.WarpY[i]};
    const std::string at = "warp point " + std::to_string(i) + ", " + Where(c.map, c.x, c.y);
    if (!walkableSometime(w, c.map, c.x, c.y)) out.push_back(at + ": not a walkable cell");
    // When a cell already holds a point the insert fails, and the map still gives the earlier
    // point's number for the message.
    if (!pointAt.insert({c.index(), i}).second)
      out.push_back(at + ": the cell already holds warp point " + std::to_string(pointAt[c.index()]));
    bool wayOn = false;
    static const int dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
    // Any of the four neighbours walkable at either end of the story is enough.
    for (int d = 0; d < 4; ++d) wayOn = wayOn || walkableSometime(w, c.map, c.x + dx[d], c.y + dy[d]);
    if (!wayOn) out.push_back(at + ": arriving here the heroine cannot take a step");
  }
  // Each odd point with its even partner: a pair on one cell would send her back onto the same
  // place.
  for (int i = 1; i < t.WarpCount; i += 2)
    if (t.WarpMap[i] == t.WarpMap[i + 1] && t.WarpX[i] == t.WarpX[i + 1] && t.WarpY[i] == t.WarpY[i + 1])
      out.push_back("warp points " + std::to_string(i) + " and " + std::to_string(i + 1) + " lie on one cell");
  return out;
}

Problems CheckEdges(const BuiltWorld& w) {
  Problems out;
  const auto& t = w.tables;
  // `link` is the table crossed on this side, `back` the opposite table that should lead back to
  // the starting map.
  struct Side {
    const char* name;
    const int16_t* link;
    const int16_t* back;
  } sides[4] = {{"north", t.MapNorth, t.MapSouth}, {"south", t.MapSouth, t.MapNorth},
                {"west", t.MapWest, t.MapEast}, {"east", t.MapEast, t.MapWest}};
  for (int m = 0; m < 65; ++m) {
    for (int s = 0; s < 4; ++s) {
      // North and south sides run x from 1 to 15; west and east run y from 1 to 14.
      for (int k = 1; k <= (s < 2 ? 15 : 14); ++k) {
        // For west (s = 2) the edge cell is x = 1, y = k, and she arrives at ax = 15 on the same
        // row.
        const int x = s < 2 ? k : (s == 2 ? 1 : 15);
        const int y = s < 2 ? (s == 0 ? 1 : 14) : k;
        if (!walkableSometime(w, m, x, y)) continue;
        // Cells of map 28 below row 6 leave through map 31's links, as AfterStep puts her on map
        // 31 there.
        const int from = (m == 28 && y > 6) ? 31 : m;
        const int to = sides[s].link[from];
        const int ax = s < 2 ? x : (s == 2 ? 15 : 1);
        const int ay = s < 2 ? (s == 0 ? 14 : 1) : y;
        const std::string at = Where(m, x, y) + ", walking " + sides[s].name;
        // A link pointing at the map itself is read as no neighbour on that side.
        if (to == from) {
          out.push_back(at + ": the edge cell is walkable but the map has no " + sides[s].name + " neighbour");
        } else if (!walkableSometime(w, to, ax, ay)) {
          out.push_back(at + ": arrives on " + Where(to, ax, ay) + ", which is not walkable");
        } else if (!samePlace(sides[s].back[to], from)) {
          out.push_back(at + ": leads to map " + std::to_string(to) + ", whose way back leads to map " +
                        std::to_string(sides[s].back[to]));
        }
      }
    }
  }
  return out;
}

}  // namespace worldcheck
