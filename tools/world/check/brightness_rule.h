// Whether what can be walked on stands apart from what cannot at a glance: on every map, the
// mean brightness of the walkable cells against that of the blocking cells beside them, as the
// tile sheet draws them.
#pragma once
#include <vector>

#include "bitmap/bitmap.h"
#include "built_world.h"

namespace worldcheck {

// The least difference of mean brightness (0..255) a map must show.
constexpr double kMinBrightnessGap = 15.0;

struct MapBrightness {
  int map = 0;
  double walkable = 0;  // mean brightness of the walkable cells
  double blocking = 0;  // of the blocking cells with a walkable cell beside them
  double gap() const { return walkable > blocking ? walkable - blocking : blocking - walkable; }
};

// The figures of every map, as the maps are at the start of a game.
std::vector<MapBrightness> MeasureBrightness(const BuiltWorld& w, const plat::IndexedBitmap& tileSheet);
// A problem for each map whose gap is below kMinBrightnessGap.
Problems CheckBrightness(const std::vector<MapBrightness>& figures);

}  // namespace worldcheck
