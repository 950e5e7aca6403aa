/*
 * Reads every source file of the world from one folder and builds a WorldSource in a fixed order,
 * because later steps need what earlier ones made. Tiles come first, then the legend with its
 * aliases, then the maps, whose characters are looked up in that legend, then the ground rules,
 * which rewrite the parsed maps through auto-tiling. Enemies, warps, items and the save are read
 * last and depend on nothing before them. A missing file or a bad line throws SourceError, so no
 * partly built world is returned.
 */
#include <fstream>
#include <iterator>

#include "world_source.h"

namespace worldsrc {
namespace {

// Binary read keeps any CR bytes; the line splitters drop them later.
std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path.string() + ": the file is missing or cannot be opened");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

WorldSource LoadWorldSource(const std::filesystem::path& folder) {
  WorldSource w;
  w.tiles = ParseTileList("tiles.txt", readText(folder / "tiles.txt"));
  Legend legend;
  Aliases aliases;
  // legend.txt: "<character> <tile name>  words about it"; '#' is a legend character too, so
  // comment lines there start with "##". "alias OLD KIND" keeps a folded kind's name; the
  // aliases are read first, so any legend line may use them.
  std::vector<SourceLine> legendLines;
  const std::string legendText = readText(folder / "legend.txt");
  // The legend is split by hand rather than through MeaningfulLines, which would cut every line at
  // '#'; number counts each physical line, so errors point at the file's own lines.
  int number = 0;
  for (size_t pos = 0; pos < legendText.size();) {
    size_t end = legendText.find('\n', pos);
    if (end == std::string::npos) end = legendText.size();
    std::string line = legendText.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Skips blank lines and "##" comment lines.
    if (line.find_first_not_of(" \t") == std::string::npos || line.rfind("##", 0) == 0) continue;
    if (line.rfind("alias ", 0) == 0)
      ParseAliasLine("legend.txt", {number, line}, w.tiles, aliases);
    else
      legendLines.push_back({number, line});
  }
  // This second pass runs only after all alias lines are read.
  for (const SourceLine& line : legendLines) ParseLegendLine("legend.txt", line, w.tiles, legend, aliases);
  for (int m = 0; m < kMaps; ++m) {
    // Map numbers get two digits in file names: map 3 reads map03.txt, map 12 reads map12.txt.
    const std::string name = std::string("map") + (m < 10 ? "0" : "") + std::to_string(m) + ".txt";
    w.maps.push_back(ParseMapSource("maps/" + name, readText(folder / "maps" / name), m, legend, w.tiles, aliases));
  }
  w.grounds = ParseGroundRules("grounds.txt", readText(folder / "grounds.txt"), w.tiles);
  // Runs only after all maps are parsed, because edge choices look across map links into
  // neighbouring maps.
  AutoTileMaps(w.maps, w.grounds);
  w.enemies = ParseEnemyList("enemies.txt", readText(folder / "enemies.txt"));
  w.warps = ParseWarpList("warps.txt", readText(folder / "warps.txt"));
  w.items = ParseItemList("items.txt", readText(folder / "items.txt"));
  w.save = ParseSaveSource("save.txt", readText(folder / "save.txt"));
  return w;
}

}  // namespace worldsrc
