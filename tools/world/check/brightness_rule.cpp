/*
 * Measures, for each of the 65 maps as they are at the start of a game, the mean brightness of the
 * walkable cells and of the blocking cells that border them, and reports every map whose two means
 * lie too close. cellBrightness reduces the tile sheet to one mean per 32 by 32 pixel cell;
 * MeasureBrightness finds each map tile's sheet cell through TileSx and TileSy and averages over
 * the inner 15 by 14 cells; CheckBrightness turns each failing map into one problem line.
 */
#include "brightness_rule.h"

#include <cstdio>

namespace worldcheck {
namespace {

// The mean brightness of every tile sheet cell, black (what the game shows through) included.
std::vector<double> cellBrightness(const plat::IndexedBitmap& sheet) {
  // Partial cells at the right or bottom edge are dropped: a sheet 100 pixels wide gives 3
  // columns, and pixels 96 to 99 are never read.
  std::vector<double> out(size_t(sheet.width / 32) * size_t(sheet.height / 32), 0.0);
  for (int y = 0; y < sheet.height / 32 * 32; ++y)
    for (int x = 0; x < sheet.width / 32 * 32; ++x) {
      const plat::Rgb c = sheet.colourAt(x, y);
      // The luma weights sum to 1, so each pixel adds at most 255/1024, and the 1024 pixels of a
      // cell give a mean in 0..255.
      out[size_t(y / 32) * size_t(sheet.width / 32) + size_t(x / 32)] += (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 1024.0;
    }
  return out;
}

}  // namespace

std::vector<MapBrightness> MeasureBrightness(const BuiltWorld& w, const plat::IndexedBitmap& tileSheet) {
  const std::vector<double> cells = cellBrightness(tileSheet);
  const int columns = tileSheet.width / 32;
  const auto& t = w.tables;
  auto brightness = [&](int tile) {
    // A sheet position past the last cell reads as brightness 0, the same as black.
    const size_t at = size_t(t.TileSy[tile]) * size_t(columns) + size_t(t.TileSx[tile]);
    return at < cells.size() ? cells[at] : 0.0;
  };
  const StoryFlags start{};
  std::vector<MapBrightness> out;
  for (int m = 0; m < 65; ++m) {
    double walk = 0, block = 0;
    int walkCount = 0, blockCount = 0;
    for (int y = 1; y <= 14; ++y)
      for (int x = 1; x <= 15; ++x) {
        const double b = brightness(TileAt(w, start, m, x, y));
        if (Walkable(w, start, m, x, y)) {
          walk += b, ++walkCount;
        } else if (Walkable(w, start, m, x + 1, y) || Walkable(w, start, m, x - 1, y) ||
                   Walkable(w, start, m, x, y + 1) || Walkable(w, start, m, x, y - 1)) {
          // Only blocking cells with at least one walkable neighbour reach here; blocking cells
          // closed in by other blocking cells count in neither mean.
          block += b, ++blockCount;
        }
      }
    // A map without any walkable cell, or without any bordering blocking cell, gets 0 for that
    // mean.
    out.push_back({m, walkCount ? walk / walkCount : 0, blockCount ? block / blockCount : 0});
  }
  return out;
}

Problems CheckBrightness(const std::vector<MapBrightness>& figures) {
  Problems out;
  for (const MapBrightness& f : figures) {
    // The gap is absolute, so a dark path on light walls passes as well as a light one on dark
    // walls.
    if (f.gap() >= kMinBrightnessGap) continue;
    char line[200];
    std::snprintf(line, sizeof line,
                  "map %d: walkable cells (brightness %.1f) and the blocking cells beside them (%.1f) differ by %.1f, "
                  "less than %.0f: the way is hard to see",
                  f.map, f.walkable, f.blocking, f.gap(), kMinBrightnessGap);
    out.push_back(line);
  }
  return out;
}

}  // namespace worldcheck
