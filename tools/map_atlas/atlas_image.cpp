/*
 * Draws the atlas of maps. DrawAtlas sizes the image from the highest slot column and row and
 * fills the background. It then paints the bridges in the gaps, draws each map's tiles and label,
 * and finally puts the warp and hidden-item marks on top. Every position comes from MapLeft and
 * MapTop of the map's Slot, in cells of kCell pixels, and all text is skipped when the font path
 * is empty.
 */
#include "atlas_image.h"

#include <algorithm>

#include "text_mask.h"

namespace atlas {
namespace {

constexpr plat::Rgb kBackground{28, 28, 34};
constexpr plat::Rgb kBridge{66, 92, 66};
constexpr plat::Rgb kLabel{236, 236, 220};
constexpr plat::Rgb kShadow{8, 8, 8};
constexpr plat::Rgb kWarp{250, 90, 250};
constexpr plat::Rgb kItem{255, 224, 40};

void fill(sheet::RgbImage& image, int x, int y, int w, int h, plat::Rgb c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) image.set(i, j, c.r, c.g, c.b);
}

// Four bands of the given thickness, all inside the w x h rectangle.
void frame(sheet::RgbImage& image, int x, int y, int w, int h, int thickness, plat::Rgb c) {
  fill(image, x, y, w, thickness, c);
  fill(image, x, y + h - thickness, w, thickness, c);
  fill(image, x, y, thickness, h, c);
  fill(image, x + w - thickness, y, thickness, h, c);
}

void text(sheet::RgbImage& image, const std::string& font, const std::string& line, int x, int y, int size,
          plat::Rgb colour) {
  if (font.empty()) return;
  const art::TextMask mask = art::renderText(font, size, false, line);
  // The first pass draws the mask one pixel right and down in kShadow; the second draws it at (x,
  // y) in the colour, which leaves a drop shadow.
  for (int pass = 0; pass < 2; ++pass) {
    const plat::Rgb c = pass == 0 ? kShadow : colour;
    for (int j = 0; j < mask.height; ++j)
      for (int i = 0; i < mask.width; ++i)
        if (mask.at(i, j)) image.set(x + i + 1 - pass, y + j + 1 - pass, c.r, c.g, c.b);
  }
}

void drawTiles(sheet::RgbImage& image, const veldara::WorldTables& world, const plat::IndexedBitmap& sheet, int map,
               int left, int top) {
  for (int y = 1; y <= veldara::kMapRows; ++y)
    for (int x = 1; x <= veldara::kMapColumns; ++x) {
      // MapTile is indexed [map][x][y], with x and y counted from 1.
      const int tile = world.MapTile[map][x][y];
      // TileSx and TileSy give a cell position in the sheet; multiplying by kCell turns it into
      // pixels.
      const int sx = kCell * world.TileSx[tile], sy = kCell * world.TileSy[tile];
      for (int j = 0; j < kCell; ++j)
        for (int i = 0; i < kCell; ++i) {
          // The game clears to black and leaves the sheet's black out: black either way.
          const bool inside = sx + i >= 0 && sy + j >= 0 && sx + i < sheet.width && sy + j < sheet.height;
          const plat::Rgb c = inside ? sheet.colourAt(sx + i, sy + j) : plat::Rgb{};
          // Cell (1, 1) lands at (left, top); every further column or row moves the cell 32
          // pixels.
          image.set(left + kCell * (x - 1) + i, top + kCell * (y - 1) + j, c.r, c.g, c.b);
        }
    }
}

// A light bridge across the gap to a neighbour that stands on the side the edge leads to.
void drawBridges(sheet::RgbImage& image, const veldara::WorldTables& world, const std::map<int, Slot>& slots) {
  // Only east and south edges are checked, so an adjacent pair is bridged once, from the map on
  // its left or above.
  for (const auto& [map, s] : slots) {
    const int left = MapLeft(s), top = MapTop(s);
    const auto east = slots.find(world.MapEast[map]);
    // An edge that leads back to the same map has no neighbour. The neighbour must be in slots and
    // sit exactly one column to the right.
    if (world.MapEast[map] != map && east != slots.end() && east->second == Slot{s.column + 1, s.row})
      fill(image, left + kMapWidth, top, kGap, kMapHeight, kBridge);
    const auto south = slots.find(world.MapSouth[map]);
    if (world.MapSouth[map] != map && south != slots.end() && south->second == Slot{s.column, s.row + 1})
      fill(image, left, top + kMapHeight, kMapWidth, kGap + kLabelBand, kBridge);
  }
}

void drawMarks(sheet::RgbImage& image, const veldara::WorldTables& world, const std::map<int, Slot>& slots,
               const std::string& font) {
  auto cellLeft = [&](const Slot& s, int x) { return MapLeft(s) + kCell * (x - 1); };
  auto cellTop = [&](const Slot& s, int y) { return MapTop(s) + kCell * (y - 1); };
  for (int i = 1; i <= world.WarpCount; ++i) {
    const auto at = slots.find(world.WarpMap[i]);
    if (at == slots.end()) continue;
    // The mark shows the map number at the warp's other end: warp 3 shows the map of warp 4, and
    // warp 4 the map of warp 3.
    const int other = i % 2 == 1 ? i + 1 : i - 1;  // pairs 1-2, 3-4, ...
    const int x = cellLeft(at->second, world.WarpX[i]), y = cellTop(at->second, world.WarpY[i]);
    frame(image, x + 1, y + 1, kCell - 2, kCell - 2, 2, kWarp);
    text(image, font, std::to_string(world.WarpMap[other]), x + 4, y + 3, 11, kWarp);
  }
  for (int i = 1; i <= veldara::kSearchedItems; ++i) {
    const auto at = slots.find(world.HiddenMap[i]);
    if (at == slots.end()) continue;
    const int cx = cellLeft(at->second, world.HiddenX[i]) + kCell / 2;
    const int cy = cellTop(at->second, world.HiddenY[i]) + kCell / 2;
    // Only the diamond's edges are set. With r = 0, k = 0 gives d = 4, the top and bottom points,
    // and k = ±4 gives d = 0, the side points; r = 1 draws a dark ring one pixel further out.
    for (int r = 0; r < 2; ++r)  // a small diamond, dark round yellow
      for (int k = -4 - r; k <= 4 + r; ++k) {
        const int d = 4 + r - std::abs(k);
        const plat::Rgb c = r == 0 ? kItem : kShadow;
        image.set(cx + k, cy + d, c.r, c.g, c.b);
        image.set(cx + k, cy - d, c.r, c.g, c.b);
      }
  }
}

}  // namespace

sheet::RgbImage DrawAtlas(const veldara::WorldTables& world, const plat::IndexedBitmap& tileSheet,
                          const std::map<int, Slot>& slots, const std::map<int, std::string>& titles,
                          const std::string& fontPath) {
  int columns = 0, rows = 0;
  // columns and rows end up one past the highest slot index found.
  for (const auto& [map, s] : slots) columns = std::max(columns, s.column + 1), rows = std::max(rows, s.row + 1);
  // For one slot the width is MapLeft({1, 0}) = 12 + 492 = 504. The height is MapTop({0, 1}) - 22
  // = 516 - 22 = 494, which is the map's bottom at 482 plus a 12-pixel gap.
  sheet::RgbImage image(MapLeft({columns, 0}), MapTop({0, rows}) - kLabelBand);
  fill(image, 0, 0, image.width, image.height, kBackground);
  drawBridges(image, world, slots);
  for (const auto& [map, s] : slots) {
    drawTiles(image, world, tileSheet, map, MapLeft(s), MapTop(s));
    const auto title = titles.find(map);
    // The label is the map number, then two spaces and the title when one is known.
    const std::string label = std::to_string(map) + (title == titles.end() ? "" : "  " + title->second);
    text(image, fontPath, label, MapLeft(s) + 2, MapTop(s) - kLabelBand + 3, 15, kLabel);
  }
  drawMarks(image, world, slots, fontPath);
  return image;
}

}  // namespace atlas
