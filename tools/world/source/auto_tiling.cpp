// The compiler's auto-tiling: a map names plain grounds, and each cell of a ground becomes the
// edge kind that fits the grounds around it, or one of the plain kind's variants.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

#include "world_source.h"

namespace worldsrc {
namespace {

// The kind written at (x, y) of map m, x 0..16 and y 0..15. Beyond an edge: the cell of the
// linked map that the heroine would walk onto; nothing beyond a corner or an unlinked edge.
std::optional<int> kindAt(const std::vector<MapSource>& maps, const MapSource& m, int x, int y) {
  const bool outX = x < 1 || x > kColumns, outY = y < 1 || y > kRows;
  if (!outX && !outY) return m.tileAt(x, y);
  if (outX && outY) return std::nullopt;
  const int link = outY ? (y < 1 ? m.north : m.south) : (x < 1 ? m.west : m.east);
  if (link == m.number || link < 0 || size_t(link) >= maps.size()) return std::nullopt;
  const MapSource& next = maps[size_t(link)];
  return outY ? next.tileAt(x, y < 1 ? kRows : 1) : next.tileAt(x < 1 ? kColumns : 1, y);
}

bool contains(const std::vector<int>& kinds, int k) { return std::find(kinds.begin(), kinds.end(), k) != kinds.end(); }

// True when a cell of `f` draws an edge towards a neighbour of kind `k`.
bool meetsOther(const GroundFamily& f, std::optional<int> k) {
  if (!k || contains(f.ground, *k) || contains(f.joins, *k)) return false;
  return f.meets.empty() || contains(f.meets, *k);
}

// The sides of (x, y) where `f` meets another ground; an inner corner counts only where
// both of its sides stay on the ground.
unsigned openSides(const std::vector<MapSource>& maps, const MapSource& m, const GroundFamily& f, int x, int y) {
  static const struct {
    unsigned side;
    int dx, dy;
  } kAround[] = {{kNorth, 0, -1},     {kEast, 1, 0},       {kSouth, 0, 1},       {kWest, -1, 0},
                 {kNorthEast, 1, -1}, {kSouthEast, 1, 1},  {kSouthWest, -1, 1},  {kNorthWest, -1, -1}};
  unsigned open = 0;
  for (const auto& a : kAround) {
    if (!meetsOther(f, kindAt(maps, m, x + a.dx, y + a.dy))) continue;
    if (a.side >= kNorthEast) {
      const unsigned near = (a.dy < 0 ? kNorth : kSouth) | (a.dx > 0 ? kEast : kWest);
      if (open & near) continue;
    }
    open |= a.side;
  }
  return open;
}

// The edge kind whose sides all meet another ground, the one with most sides first; -1 for none.
int edgeFor(const GroundFamily& f, unsigned open) {
  int best = -1, bestCount = 0;
  for (const GroundFamily::Edge& e : f.edges) {
    const int count = std::popcount(e.sides);
    if ((e.sides & ~open) == 0 && count > bestCount) best = e.kind, bestCount = count;
  }
  return best;
}

uint32_t gridHash(const MapSource& m) {
  uint32_t h = 2166136261u;  // FNV-1a over the written kinds
  for (const auto& row : m.tiles)
    for (int k : row) h = (h ^ uint32_t(k)) * 16777619u;
  return h;
}

uint32_t cellHash(uint32_t seed, int x, int y) {
  uint32_t h = seed ^ (uint32_t(x) * 0x9E3779B1u) ^ (uint32_t(y) * 0x85EBCA77u);
  h ^= h >> 15, h *= 0x2C1B3C6Du, h ^= h >> 12, h *= 0x297A2D39u, h ^= h >> 15;
  return h;
}

int variantFor(const GroundFamily& f, uint32_t hash) {
  int total = 0;
  for (const GroundFamily::Variant& v : f.variants) total += v.weight;
  int pick = int(hash % uint32_t(total));
  for (const GroundFamily::Variant& v : f.variants) {
    if (pick < v.weight) return v.kind;
    pick -= v.weight;
  }
  return f.ground[0];
}

}  // namespace

void AutoTileMaps(std::vector<MapSource>& maps, const std::vector<GroundFamily>& grounds) {
  // Every choice looks at the kinds as the maps write them, never at a choice made before.
  const std::vector<MapSource> written = maps;
  for (size_t i = 0; i < written.size(); ++i) {
    const MapSource& m = written[i];
    // Identical grids get identical looks (maps 28 and 31 are one place).
    const uint32_t seed = gridHash(m);
    for (int y = 1; y <= kRows; ++y)
      for (int x = 1; x <= kColumns; ++x) {
        const int k = m.tileAt(x, y);
        const auto f = std::find_if(grounds.begin(), grounds.end(),
                                    [k](const GroundFamily& g) { return contains(g.ground, k); });
        if (f == grounds.end()) continue;
        int chosen = edgeFor(*f, openSides(written, m, *f, x, y));
        if (chosen < 0 && !contains(f->keeps, k) && !f->variants.empty()) chosen = variantFor(*f, cellHash(seed, x, y));
        if (chosen >= 0) maps[i].tiles[size_t(y - 1)][size_t(x - 1)] = chosen;
      }
  }
}

}  // namespace worldsrc
