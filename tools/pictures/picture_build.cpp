/*
 * Draws one manifest entry into an indexed bitmap, reloading the palette from palette.txt for
 * every picture. The entry named tile_sheet is built by drawTileSheet from tile_sheet.pic and the
 * tile kinds, and it must come out at the manifest size. Any other name runs the first section of
 * <name>.pic on a canvas of that size, and the same script serves as the source for stamp.
 */
#include "picture_build.h"

#include "art_error.h"
#include "painter.h"
#include "palette.h"
#include "tile_sheet.h"

namespace art {

plat::IndexedBitmap buildPicture(const BuildInputs& in, const PictureEntry& entry, std::vector<std::string>& notes) {
  const Palette palette = Palette::load(in.sourceDir + "/palette.txt");
  Canvas canvas(entry.width, entry.height);
  if (entry.name == "tile_sheet") {
    const Script recipes = loadScript(in.sourceDir + "/tile_sheet.pic");
    canvas = drawTileSheet(recipes, loadTileKinds(in.tileKinds), palette, in.fontPath, notes);
    if (canvas.width != entry.width || canvas.height != entry.height)
      throw ArtError("tile_sheet: the sheet is not " + std::to_string(entry.width) + " x " + std::to_string(entry.height));
  } else {
    const Script script = loadScript(in.sourceDir + "/" + entry.name + ".pic");
    Painter painter(palette, &script, in.fontPath);
    painter.run(script.sections[0].commands, canvas);
  }
  plat::IndexedBitmap bmp;
  bmp.width = canvas.width;
  bmp.height = canvas.height;
  bmp.palette = palette.entries();
  bmp.pixels = canvas.pixels;
  return bmp;
}

}  // namespace art
