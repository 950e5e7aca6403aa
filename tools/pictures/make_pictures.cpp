// make_pictures SOURCES TILE_KINDS FONT OUT_DIR [name ...]
// Draws every picture of SOURCES/pictures.txt (or only the named ones) into OUT_DIR/<name>.bmp.
#include <cstdio>
#include <exception>
#include <set>

#include "picture_build.h"

// Loads the manifest from SOURCES/pictures.txt and builds each listed picture through
// buildPicture, or only those whose names follow OUT_DIR, saving each as OUT_DIR/<name>.bmp. A
// build's notes go to stderr and do not stop the run. The first std::exception ends the run with
// exit code 1, and files already written stay. Too few arguments give exit code 2.
int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: make_pictures SOURCES TILE_KINDS FONT OUT_DIR [name ...]\n");
    return 2;
  }
  const art::BuildInputs in{argv[1], argv[2], argv[3]};
  const std::string outDir = argv[4];
  const std::set<std::string> only(argv + 5, argv + argc);
  try {
    for (const art::PictureEntry& entry : art::loadManifest(in.sourceDir + "/pictures.txt")) {
      if (!only.empty() && !only.count(entry.name)) continue;
      std::vector<std::string> notes;
      const plat::IndexedBitmap bmp = art::buildPicture(in, entry, notes);
      for (const std::string& note : notes) std::fprintf(stderr, "make_pictures: note: %s\n", note.c_str());
      plat::saveBmpFile(outDir + "/" + entry.name + ".bmp", bmp);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_pictures: %s\n", e.what());
    return 1;
  }
  return 0;
}
