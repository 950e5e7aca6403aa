// Road patterns: every map the heroine walks has roads of its own. Two maps share a road
// pattern when, laid one over the other and moved by at most a cell, most of their road
// cells fall on each other.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "world_rules.h"

namespace worldcheck {
namespace {

// The tile kinds roads are made of: path, cobbles, the two bridges and the rows of a wide one.
constexpr int kRoadKinds[] = {3, 6, 7, 8, 101, 118};
// A map with fewer road cells has no road pattern (a few steps of path by a door).
constexpr int kPatternCells = 8;
// The share of road cells on each other from which two maps look like one layout. Copies
// of one layout reach 1.0; maps drawn each on its own stay below 0.5.
constexpr double kSameShare = 0.6;
// The maps the heroine walks; 63 and 64 are the scenes of the opening and the ending.
constexpr int kWalkedMaps = 63;

bool isRoad(int tile) { return std::find(std::begin(kRoadKinds), std::end(kRoadKinds), tile) != std::end(kRoadKinds); }

std::vector<std::pair<int, int>> roadCells(const BuiltWorld& w, int map) {
  std::vector<std::pair<int, int>> cells;
  for (int x = 1; x <= 15; ++x)
    for (int y = 1; y <= 14; ++y)
      if (isRoad(w.tables.MapTile[map][x][y])) cells.push_back({x, y});
  return cells;
}

}  // namespace

double RoadOverlap(const BuiltWorld& w, int a, int b) {
  const auto ra = roadCells(w, a), rb = roadCells(w, b);
  if (ra.empty() || rb.empty()) return 0;
  double best = 0;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      int shared = 0;
      for (const auto& [x, y] : ra)
        if (std::find(rb.begin(), rb.end(), std::pair{x + dx, y + dy}) != rb.end()) ++shared;
      best = std::max(best, double(shared) / double(ra.size() + rb.size() - size_t(shared)));
    }
  return best;
}

Problems CheckRoadPatterns(const BuiltWorld& w) {
  Problems out;
  std::vector<int> withRoads;
  for (int m = 0; m < kWalkedMaps; ++m)
    if (roadCells(w, m).size() >= size_t(kPatternCells)) withRoads.push_back(m);
  for (size_t i = 0; i < withRoads.size(); ++i)
    for (size_t j = i + 1; j < withRoads.size(); ++j) {
      const double share = RoadOverlap(w, withRoads[i], withRoads[j]);
      if (share < kSameShare) continue;
      char line[160];
      std::snprintf(line, sizeof line, "map %d and map %d have one road pattern: %.0f %% of their road cells fall on each other",
                    withRoads[i], withRoads[j], share * 100);
      out.push_back(line);
    }
  return out;
}

}  // namespace worldcheck
