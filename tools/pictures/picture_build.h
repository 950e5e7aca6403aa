// Turns the picture sources into the program's 8-bit palette bitmaps.
#pragma once
#include <string>
#include <vector>

#include "bitmap/bitmap.h"
#include "manifest.h"

namespace art {

struct BuildInputs {
  std::string sourceDir;  // palette.txt, pictures.txt, <name>.pic, tile_sheet.pic
  std::string tileKinds;  // the world's tile kinds file
  std::string fontPath;   // TrueType font for text in pictures
};

// Draws one picture of the list; `notes` receives warnings that do not stop the build.
plat::IndexedBitmap buildPicture(const BuildInputs& in, const PictureEntry& entry, std::vector<std::string>& notes);

}  // namespace art
