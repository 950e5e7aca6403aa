// The readable sources of the world, as the compiler reads them from assets/world.
#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace worldsrc {

constexpr int kColumns = 15;
constexpr int kRows = 14;
constexpr int kMaps = 65;
constexpr int kTileKinds = 134;
constexpr int kEnemyKinds = 18;
constexpr int kWarpPairs = 34;
constexpr int kItems = 48;
constexpr int kSaveValues = 98;

// A source file is wrong; the message names the file and the line.
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct TileKind {
  int kind = 0;
  std::string name;
  int blocked = 0;
  int column = 0;
  int row = 0;
  std::string look;
};

struct EnemyKind {
  int kind = 0;
  std::string name;  // UTF-8
  int hitPoints = 0, power = 0, speed = 0, bonus = 0, coins = 0, specialPower = 0;
  std::string specialLine;  // UTF-8
};

struct Place {
  int map = 0, x = 0, y = 0;
};

struct MapSource {
  int number = 0;
  std::string title;
  int north = 0, south = 0, west = 0, east = 0;
  std::array<int, 3> enemies{};
  std::array<std::array<int, kColumns>, kRows> tiles{};  // [row - 1][column - 1]
  int tileAt(int x, int y) const { return tiles[y - 1][x - 1]; }
};

struct WarpPair {
  Place from, to;
};

struct HiddenItemSource {
  Place at;
  int bomb = 0;
};

// Sides of a cell as bits: the four sides, then the four corners a cell touches only
// diagonally (an inner corner: its two sides meet the cell's own ground).
enum Side : unsigned { kNorth = 1, kEast = 2, kSouth = 4, kWest = 8, kNorthEast = 16, kSouthEast = 32,
                       kSouthWest = 64, kNorthWest = 128 };

// One ground of grounds.txt: the kinds a map writes for it and the kinds the compiler puts in
// their place, by the grounds around each cell.
struct GroundFamily {
  std::string name;
  std::vector<int> ground;  // the kinds a map writes for it
  std::vector<int> keeps;   // those of them that stay as written where they meet nothing
  std::vector<int> joins;   // further kinds that continue this ground: no edge towards them
  std::vector<int> meets;   // when given, only these kinds make an edge
  struct Variant {
    int kind = 0;
    int weight = 1;
  };
  std::vector<Variant> variants;
  struct Edge {
    unsigned sides = 0;
    int kind = 0;
  };
  std::vector<Edge> edges;
};

struct WorldSource {
  std::vector<TileKind> tiles;
  std::vector<MapSource> maps;
  std::vector<WarpPair> warps;
  std::vector<HiddenItemSource> items;
  std::vector<EnemyKind> enemies;
  std::vector<int> save;
  std::vector<GroundFamily> grounds;
};

// Character of a map grid -> tile kind.
using Legend = std::map<char, int>;
// Names kept for kinds that were folded into others: old name -> tile kind.
using Aliases = std::map<std::string, int>;

// One line of a source file with its number, comments and blanks at the ends removed.
struct SourceLine {
  int number = 0;
  std::string text;
};

// Lines of `text` that hold something, with '#' comments cut off.
std::vector<SourceLine> MeaningfulLines(const std::string& text);
// Splits on `sep` and trims blanks around each piece.
std::vector<std::string> SplitFields(const std::string& line, char sep);
// Splits on runs of blanks.
std::vector<std::string> SplitWords(const std::string& line);
// A whole number, or a SourceError naming file, line and what was expected.
int ParseNumber(const std::string& word, const std::string& file, int line, const char* what);

// tiles.txt: kinds 0..133 in order.
std::vector<TileKind> ParseTileList(const std::string& file, const std::string& text);
// The kind of a tile name or alias; -1 when neither has it.
int KindNamed(const std::string& name, const std::vector<TileKind>& tiles, const Aliases& aliases);
// legend.txt (and a map's own legend lines): a character and a tile name, alias or number.
void ParseLegendLine(const std::string& file, const SourceLine& line, const std::vector<TileKind>& tiles,
                     Legend& legend, const Aliases& aliases = {});
// legend.txt's "alias OLD KIND" line: a folded kind's name, still accepted for the kind it became.
void ParseAliasLine(const std::string& file, const SourceLine& line, const std::vector<TileKind>& tiles,
                    Aliases& aliases);
// One map: header, optional legend lines and the 14 x 15 grid.
MapSource ParseMapSource(const std::string& file, const std::string& text, int number, const Legend& world,
                         const std::vector<TileKind>& tiles, const Aliases& aliases = {});
// grounds.txt: the grounds whose edges and variants the compiler chooses.
std::vector<GroundFamily> ParseGroundRules(const std::string& file, const std::string& text,
                                           const std::vector<TileKind>& tiles);
// Rewrites every cell of a ground by its neighbours (across the map edges into the linked
// maps) and its place: the edge kind that fits the sides meeting another ground, else (unless
// its kind keeps its look) a variant picked by a hash of the map's grid and the cell.
void AutoTileMaps(std::vector<MapSource>& maps, const std::vector<GroundFamily>& grounds);
// enemies.txt: kinds 0..17 in order.
std::vector<EnemyKind> ParseEnemyList(const std::string& file, const std::string& text);
// warps.txt: 34 pairs "map x y  map x y".
std::vector<WarpPair> ParseWarpList(const std::string& file, const std::string& text);
// items.txt: 48 records "map x y bomb".
std::vector<HiddenItemSource> ParseItemList(const std::string& file, const std::string& text);
// save.txt: the 98 values of the shipped saved game.
std::vector<int> ParseSaveSource(const std::string& file, const std::string& text);

// Reads every source under `folder` (tiles, legend, maps/mapNN.txt, grounds, enemies, warps, items,
// save) and lays the grounds' edges and variants into the maps.
WorldSource LoadWorldSource(const std::filesystem::path& folder);

}  // namespace worldsrc
