// contact_sheet PICTURES_DIR MANIFEST TILE_KINDS FONT OUT.png
//   writes every picture of the list, and every tile with its kind number, into one PNG.
// contact_sheet --zoom PICTURE.bmp SCALE OUT.png
//   writes one picture enlarged, for a close look.
#include <cstdio>
#include <exception>
#include <string>

#include "layout.h"
#include "manifest.h"

int main(int argc, char** argv) {
  try {
    if (argc == 5 && std::string(argv[1]) == "--zoom") {
      const plat::IndexedBitmap bmp = plat::loadBmpFile(argv[2]);
      const int scale = std::stoi(argv[3]);
      sheet::RgbImage image(bmp.width * scale, bmp.height * scale);
      sheet::drawBitmap(image, bmp, 0, 0, scale);
      sheet::savePng(argv[4], image);
      return 0;
    }
    if (argc != 6) {
      std::fprintf(stderr, "usage: contact_sheet PICTURES_DIR MANIFEST TILE_KINDS FONT OUT.png\n"
                           "       contact_sheet --zoom PICTURE.bmp SCALE OUT.png\n");
      return 2;
    }
    std::vector<sheet::NamedPicture> pictures;
    for (const art::PictureEntry& entry : art::loadManifest(argv[2]))
      pictures.push_back({entry.name, plat::loadBmpFile(std::string(argv[1]) + "/" + entry.name + ".bmp")});
    sheet::savePng(argv[5], sheet::composeSheet(pictures, art::loadTileKinds(argv[3]), argv[4]));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "contact_sheet: %s\n", e.what());
    return 1;
  }
  return 0;
}
