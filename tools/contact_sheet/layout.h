// Lays out pictures and labelled tiles on one review sheet; transparent black shows as a checker.
#pragma once
#include <string>
#include <vector>

#include "bitmap/bitmap.h"
#include "png_writer.h"
#include "tile_kinds.h"

namespace sheet {

struct NamedPicture {
  std::string name;
  plat::IndexedBitmap bitmap;
};

// Draws a bitmap at (x, y), each pixel as a scale x scale block; palette index 0 as a checker.
void drawBitmap(RgbImage& image, const plat::IndexedBitmap& bmp, int x, int y, int scale);
// Writes text at (x, y) in the given colour.
void drawLabel(RgbImage& image, const std::string& fontPath, const std::string& text, int x, int y, int size,
               plat::Rgb colour);
// The whole sheet: every tile kind enlarged with its number and name, then every picture.
RgbImage composeSheet(const std::vector<NamedPicture>& pictures, const std::vector<art::TileKind>& kinds,
                      const std::string& fontPath);

}  // namespace sheet
