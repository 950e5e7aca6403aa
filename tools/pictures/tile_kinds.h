// The world's tile kinds as the tile sheet needs them: "kind name blocked column row look".
#pragma once
#include <string>
#include <vector>

namespace art {

struct TileKind {
  int kind = 0;
  std::string name;
  bool blocked = false;
  int column = 0;
  int row = 0;
  std::string look;
};

// Reads the tile kinds file; errors name the file, the line and the value.
std::vector<TileKind> loadTileKinds(const std::string& path);
// Parses the same form from text; `file` names it in errors.
std::vector<TileKind> parseTileKinds(const std::string& text, const std::string& file);

}  // namespace art
