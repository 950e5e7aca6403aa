/*
 * Builds the contact sheet in two passes. composeSheet first places every tile kind and picture to
 * find out how tall the image must be, then fills the background and draws each placed entry with
 * drawBitmap and drawLabel. Tiles are cut as 32 x 32 cells out of the picture named "tile_sheet",
 * using each kind's column and row. Other pictures are drawn whole, at a scale chosen by their
 * area.
 */
#include "layout.h"

#include <algorithm>

#include "text_mask.h"

namespace sheet {
namespace {

// Pictures wrap to a new row before they would pass this width less a 10-pixel margin.
constexpr int kSheetWidth = 1260;
constexpr plat::Rgb kBackground{40, 40, 48};
constexpr plat::Rgb kLabel{230, 230, 210};

void fill(RgbImage& image, int x, int y, int w, int h, plat::Rgb c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) image.set(i, j, c.r, c.g, c.b);
}

// Returns the first exact name match. Returning null makes composeSheet skip the tile grid; the
// pointer is only valid while `pictures` stays unchanged.
const plat::IndexedBitmap* findPicture(const std::vector<NamedPicture>& pictures, const std::string& name) {
  for (const NamedPicture& p : pictures)
    if (p.name == name) return &p.bitmap;
  return nullptr;
}

}  // namespace

void drawBitmap(RgbImage& image, const plat::IndexedBitmap& bmp, int x, int y, int scale) {
  for (int j = 0; j < bmp.height * scale; ++j)
    for (int i = 0; i < bmp.width * scale; ++i) {
      // Integer division maps each output pixel back to its source pixel: with scale 3, output
      // pixels 0..2 all read source pixel 0.
      const uint8_t index = bmp.at(i / scale, j / scale);
      plat::Rgb c = bmp.palette[index];
      // The checker squares are 4 output pixels wide whatever the scale, so transparent areas look
      // the same at every size.
      if (index == 0) c = ((i / 4 + j / 4) % 2) ? plat::Rgb{70, 70, 80} : plat::Rgb{90, 90, 100};
      image.set(x + i, y + j, c.r, c.g, c.b);
    }
}

void drawLabel(RgbImage& image, const std::string& fontPath, const std::string& text, int x, int y, int size,
               plat::Rgb colour) {
  const art::TextMask mask = art::renderText(fontPath, size, false, text);
  for (int j = 0; j < mask.height; ++j)
    for (int i = 0; i < mask.width; ++i)
      if (mask.at(i, j)) image.set(x + i, y + j, colour.r, colour.g, colour.b);
}

RgbImage composeSheet(const std::vector<NamedPicture>& pictures, const std::vector<art::TileKind>& kinds,
                      const std::string& fontPath) {
  // First pass places everything to learn the height; second pass draws.
  struct Placed {
    const plat::IndexedBitmap* bmp;
    std::string label;
    int x, y, scale;
  };
  std::vector<Placed> placed;
  int y = 10;
  const plat::IndexedBitmap* tiles = findPicture(pictures, "tile_sheet");
  if (tiles) {
    constexpr int kCell = 88;
    for (size_t k = 0; k < kinds.size(); ++k) {
      // The grid is 14 cells across, each 88 pixels wide and 92 pixels apart in height. For
      // example, k = 15 lands at x = 10 + 88 and top = y + 92.
      const int x = 10 + int(k % 14) * kCell, top = y + int(k / 14) * (kCell + 4);
      // A null bitmap marks a tile entry, and its scale field carries the index into kinds rather
      // than a scale.
      placed.push_back({nullptr, std::to_string(kinds[k].kind) + " " + kinds[k].name, x, top, int(k)});
    }
    // Rows are rounded up. With 30 kinds, (30 + 13) / 14 = 3 rows, so y grows by 3 * 92 + 20 =
    // 296.
    y += int((kinds.size() + 13) / 14) * (kCell + 4) + 20;
  }
  int x = 10, rowHeight = 0;
  for (const NamedPicture& p : pictures) {
    const int area = p.bitmap.width * p.bitmap.height;
    // For example, a 64 x 64 sprite (area 4096) is drawn at 3x, anything up to area 10000 at 2x,
    // and larger pictures at 1x.
    const int scale = area <= 4096 ? 3 : area <= 10000 ? 2 : 1;  // small sprites larger
    // Each entry is at least 90 pixels wide so its label has room, and 18 rows are added below the
    // picture for the label.
    const int w = std::max(p.bitmap.width * scale, 90), h = p.bitmap.height * scale + 18;
    if (x + w > kSheetWidth - 10) x = 10, y += rowHeight + 12, rowHeight = 0;
    placed.push_back({&p.bitmap, p.name, x, y, scale});
    x += w + 14;
    rowHeight = std::max(rowHeight, h);
  }
  // The height follows from the last row's top, that row's tallest entry and a 10-pixel margin.
  RgbImage image(kSheetWidth, y + rowHeight + 10);
  fill(image, 0, 0, image.width, image.height, kBackground);
  for (const Placed& p : placed) {
    if (!p.bmp) {  // a tile: cut its cell out of the sheet, double size
      const art::TileKind& kind = kinds[size_t(p.scale)];
      plat::IndexedBitmap cell;
      cell.width = cell.height = 32;
      cell.palette = tiles->palette;
      for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i) cell.pixels.push_back(tiles->at(32 * kind.column + i, 32 * kind.row + j));
      // At scale 2 the tile is 64 pixels square, indented 10 pixels within its 88-pixel cell; its
      // label starts 2 rows below it, at 66.
      drawBitmap(image, cell, p.x + 10, p.y, 2);
      drawLabel(image, fontPath, p.label.substr(0, 16), p.x, p.y + 66, 10, kLabel);
    } else {
      drawBitmap(image, *p.bmp, p.x, p.y, p.scale);
      drawLabel(image, fontPath, p.label, p.x, p.y + p.bmp->height * p.scale + 2, 12, kLabel);
    }
  }
  return image;
}

}  // namespace sheet
