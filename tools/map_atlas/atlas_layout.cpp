#include "atlas_layout.h"

#include <algorithm>
#include <set>
#include <utility>

namespace atlas {
namespace {

constexpr int kDx[4] = {0, 0, -1, 1};  // north, south, west, east
constexpr int kDy[4] = {-1, 1, 0, 0};
constexpr int kOpposite[4] = {1, 0, 3, 2};

int linkOf(const MapLinks& m, int side) {
  const int links[4] = {m.north, m.south, m.west, m.east};
  return links[side];
}

// One group of maps, in slots relative to its first map.
struct Group {
  std::map<int, Slot> slots;
  int left = 0, top = 0, right = 0, bottom = 0;  // bounds, inclusive
};

class GroupBuilder {
 public:
  explicit GroupBuilder(const std::map<int, MapLinks>& byMap) : byMap_(byMap) {}

  Group grow(int first, std::set<int>& placed) {
    Group g;
    std::vector<int> order;  // the group's maps in the order they were placed
    std::set<std::pair<int, int>> taken;
    auto place = [&](int map, Slot s) {
      g.slots[map] = s;
      order.push_back(map);
      taken.insert({s.column, s.row});
      placed.insert(map);
    };
    // Tries the links of the group's maps that lead both ways (or only one way) to a map not
    // yet placed; places them all, or at most one when following one-way links.
    auto follow = [&](bool oneWay) {
      bool grew = false;
      for (size_t i = 0; i < order.size(); ++i) {
        const int m = order[i];
        const Slot at = g.slots[m];
        for (int side = 0; side < 4; ++side) {
          const int n = linkOf(byMap_.at(m), side);
          if (n == m || !byMap_.count(n) || placed.count(n)) continue;
          if ((linkOf(byMap_.at(n), kOpposite[side]) == m) == oneWay) continue;
          const Slot s{at.column + kDx[side], at.row + kDy[side]};
          if (taken.count({s.column, s.row})) continue;
          place(n, s);
          grew = true;
          if (oneWay) return true;
        }
      }
      return grew;
    };
    place(first, {0, 0});
    // Links that lead both ways first, so that a one-way link never takes their slot.
    do {
      follow(false);
    } while (follow(true));
    g.left = g.top = 0;
    for (const auto& [map, s] : g.slots) {
      g.left = std::min(g.left, s.column), g.right = std::max(g.right, s.column);
      g.top = std::min(g.top, s.row), g.bottom = std::max(g.bottom, s.row);
    }
    return g;
  }

 private:
  const std::map<int, MapLinks>& byMap_;
};

}  // namespace

std::map<int, Slot> LayOutMaps(const std::vector<MapLinks>& maps, int minWidth) {
  std::map<int, MapLinks> byMap;
  for (const MapLinks& m : maps) byMap[m.map] = m;
  GroupBuilder builder(byMap);
  std::set<int> placed;
  std::vector<Group> groups;
  for (const auto& [map, links] : byMap)
    if (!placed.count(map)) groups.push_back(builder.grow(map, placed));

  std::map<int, Slot> out;
  if (groups.empty()) return out;
  const int width = std::max(minWidth, groups[0].right - groups[0].left + 1);
  int x = 0, y = 0, shelfHeight = 0;
  for (const Group& g : groups) {
    const int w = g.right - g.left + 1, h = g.bottom - g.top + 1;
    if (x > 0 && x + w > width) x = 0, y += shelfHeight, shelfHeight = 0;
    for (const auto& [map, s] : g.slots) out[map] = {x + s.column - g.left, y + s.row - g.top};
    x += w;
    shelfHeight = std::max(shelfHeight, h);
  }
  return out;
}

}  // namespace atlas
