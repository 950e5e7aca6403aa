// map_atlas GAME_DIR TILE_SHEET FONT OUT.png [--titles MAPS_DIR] [--maps 11,39,...]
//   draws every map of the built world (or the listed ones) from the game folder's data files
//   with the built tile sheet, laid out by the maps' neighbour links, into one PNG.
//   --titles reads each map's title from the map sources (mapNN.txt) for its label.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "atlas_image.h"
#include "shell/world_files.h"

namespace {

std::map<int, std::string> readTitles(const std::filesystem::path& folder) {
  std::map<int, std::string> titles;
  for (int m = 0; m < veldara::kMapCount; ++m) {
    const std::filesystem::path path = folder / ((m < 10 ? "map0" : "map") + std::to_string(m) + ".txt");
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    for (std::string line; std::getline(in, line);)
      if (line.rfind("title ", 0) == 0) {
        titles[m] = line.substr(6);
        break;
      }
  }
  return titles;
}

std::vector<int> parseMapList(const std::string& list) {
  std::vector<int> maps;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) {
    size_t used = 0;
    int m = -1;
    try {
      m = std::stoi(item, &used);
    } catch (const std::exception&) {
    }
    if (used != item.size() || m < 0 || m >= veldara::kMapCount)
      throw std::runtime_error("--maps: '" + item + "' is not a map number 0.." + std::to_string(veldara::kMapCount - 1));
    maps.push_back(m);
  }
  return maps;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: map_atlas GAME_DIR TILE_SHEET FONT OUT.png [--titles MAPS_DIR] [--maps 11,39,...]\n");
    return 2;
  }
  try {
    std::map<int, std::string> titles;
    std::vector<int> maps;
    for (int m = 0; m < veldara::kMapCount; ++m) maps.push_back(m);
    for (int i = 5; i < argc; ++i) {
      const std::string option = argv[i];
      if (i + 1 >= argc) throw std::runtime_error(option + ": a value must follow");
      if (option == "--titles") titles = readTitles(argv[++i]);
      else if (option == "--maps") maps = parseMapList(argv[++i]);
      else throw std::runtime_error("unknown option " + option);
    }
    veldara::WorldTables world;
    veldara::EnemyTables enemies;
    world.WarpCount = veldara::kWarpPoints;
    veldara::ReadWorldFiles(argv[1], world, enemies);
    std::vector<atlas::MapLinks> links;
    for (int m : maps) links.push_back({m, world.MapNorth[m], world.MapSouth[m], world.MapWest[m], world.MapEast[m]});
    const plat::IndexedBitmap tileSheet = plat::loadBmpFile(argv[2]);
    sheet::savePng(argv[4], atlas::DrawAtlas(world, tileSheet, atlas::LayOutMaps(links), titles, argv[3]));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "map_atlas: %s\n", e.what());
    return 1;
  }
  return 0;
}
