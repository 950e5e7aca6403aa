/*
 * Reads the tile kinds file into TileKind records, one per line that is neither blank nor a
 * comment, kept in file order. Each line must begin with kind, name, blocked, column and row, and
 * whatever follows becomes the look.
 */
#include "tile_kinds.h"

#include <fstream>
#include <sstream>

#include "art_error.h"

namespace art {

std::vector<TileKind> loadTileKinds(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw ArtError(path + ": cannot be opened");
  std::stringstream text;
  text << in.rdbuf();
  return parseTileKinds(text.str(), path);
}

std::vector<TileKind> parseTileKinds(const std::string& text, const std::string& file) {
  std::vector<TileKind> kinds;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const size_t first = line.find_first_not_of(" \t\r");
    // A line counts as a comment only when '#' is its first non-blank character.
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream words(line);
    TileKind t;
    int blocked = 0;
    // The name is read as a single whitespace-free word, so a kind's name cannot contain blanks.
    if (!(words >> t.kind >> t.name >> blocked >> t.column >> t.row))
      throw sourceError(file, number, "expected 'kind name blocked column row look'");
    // Column 0..13 and row 0..9 address the cells of the 14 x 10 tile sheet.
    if (t.column < 0 || t.column > 13) throw sourceError(file, number, "column " + std::to_string(t.column) + " is outside 0..13");
    if (t.row < 0 || t.row > 9) throw sourceError(file, number, "row " + std::to_string(t.row) + " is outside 0..9");
    // The flag is read as an int and must be exactly 0 or 1; other values such as 2 are rejected
    // rather than treated as true.
    if (blocked != 0 && blocked != 1) throw sourceError(file, number, "blocked flag " + std::to_string(blocked) + " is not 0 or 1");
    t.blocked = blocked == 1;
    // The look is the rest of the line after leading blanks and may be empty. Example: 3 grass 0 2
    // 1 short green gives the look short green.
    std::getline(words >> std::ws, t.look);
    kinds.push_back(t);
  }
  return kinds;
}

}  // namespace art
