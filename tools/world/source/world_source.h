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

struct WorldSource {
  std::vector<TileKind> tiles;
  std::vector<MapSource> maps;
  std::vector<WarpPair> warps;
  std::vector<HiddenItemSource> items;
  std::vector<EnemyKind> enemies;
  std::vector<int> save;
};

// Character of a map grid -> tile kind.
using Legend = std::map<char, int>;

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
// legend.txt (and a map's own legend lines): a character and a tile name or number.
void ParseLegendLine(const std::string& file, const SourceLine& line, const std::vector<TileKind>& tiles,
                     Legend& legend);
// One map: header, optional legend lines and the 14 x 15 grid.
MapSource ParseMapSource(const std::string& file, const std::string& text, int number, const Legend& world,
                         const std::vector<TileKind>& tiles);
// enemies.txt: kinds 0..17 in order.
std::vector<EnemyKind> ParseEnemyList(const std::string& file, const std::string& text);
// warps.txt: 34 pairs "map x y  map x y".
std::vector<WarpPair> ParseWarpList(const std::string& file, const std::string& text);
// items.txt: 48 records "map x y bomb".
std::vector<HiddenItemSource> ParseItemList(const std::string& file, const std::string& text);
// save.txt: the 98 values of the shipped saved game.
std::vector<int> ParseSaveSource(const std::string& file, const std::string& text);

// Reads every source under `folder` (tiles, legend, maps/mapNN.txt, enemies, warps, items, save).
WorldSource LoadWorldSource(const std::filesystem::path& folder);

}  // namespace worldsrc
