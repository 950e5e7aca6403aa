// One map source: header lines, its own legend lines, and the grid of 14 rows of 15 characters.
//
//   title  <words>            what the place is
//   north 1 / south 0 / west 5 / east 2
//   enemies 0 0 1
//   legend 1 digger           this map's own characters
//   grid                      the next 14 lines are the rows; text after column 15 is ignored
#include "world_source.h"

namespace worldsrc {
namespace {

// Error prefix "file:line: " for every message of this file.
std::string at(const std::string& file, int line) { return file + ":" + std::to_string(line) + ": "; }

// A neighbour link must be a map index from 0 to kMaps - 1.
int mapNumber(const std::string& word, const std::string& file, int line, const char* what) {
  const int v = ParseNumber(word, file, line, what);
  if (v < 0 || v >= kMaps) throw SourceError(at(file, line) + what + " " + word + " is outside 0..64");
  return v;
}

}  // namespace

MapSource ParseMapSource(const std::string& file, const std::string& text, int number, const Legend& world,
                         const std::vector<TileKind>& tiles, const Aliases& aliases) {
  MapSource m;
  m.number = number;
  // A copy of the world legend, so this map's legend lines change only this map's lookup.
  Legend legend = world;
  // Marks which required header lines appeared; a repeated line simply overwrites the earlier
  // value.
  bool seen[5] = {};  // north, south, west, east, enemies
  // Split raw lines: the grid rows may start with '#', so comments are cut only outside the grid.
  std::vector<std::string> raw;
  // The "<=" also yields the last line when the text has no final newline; raw index i is line i +
  // 1 in the file.
  for (size_t pos = 0; pos <= text.size();) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    raw.push_back(line);
    pos = end + 1;
  }
  size_t i = 0;
  for (; i < raw.size(); ++i) {
    // Running MeaningfulLines on one raw line cuts its comment and trims it, so header lines may
    // carry '#' comments.
    const std::vector<SourceLine> header = MeaningfulLines(raw[i]);
    if (header.empty()) continue;
    const SourceLine line{int(i + 1), header[0].text};
    const std::vector<std::string> w = SplitWords(line.text);
    const std::string& key = w[0];
    // Leaves i on the grid line, so the grid loop below starts right after it.
    if (key == "grid") break;
    if (key == "title") {
      // Keeps the spacing after the word: "title  Old well" stores "  Old well".
      m.title = line.text.substr(5);
    } else if (key == "north" || key == "south" || key == "west" || key == "east") {
      if (w.size() != 2) throw SourceError(at(file, line.number) + key + " takes one map number");
      const int v = mapNumber(w[1], file, line.number, (key + " neighbour").c_str());
      const int slot = key == "north" ? 0 : key == "south" ? 1 : key == "west" ? 2 : 3;
      (slot == 0 ? m.north : slot == 1 ? m.south : slot == 2 ? m.west : m.east) = v;
      seen[slot] = true;
    } else if (key == "enemies") {
      if (w.size() != 4) throw SourceError(at(file, line.number) + "enemies takes three enemy kinds");
      for (int k = 0; k < 3; ++k) {
        const int e = ParseNumber(w[k + 1], file, line.number, "enemy kind");
        // Kinds 7 to 11 are refused here because the map's enemy line lists kinds met at random.
        if (e < 0 || e >= kEnemyKinds || (e >= 7 && e <= 11))
          throw SourceError(at(file, line.number) + "enemy kind " + w[k + 1] +
                            " cannot be met at random (use 0..6 or 12..17)");
        m.enemies[k] = e;
      }
      seen[4] = true;
    } else if (key == "legend") {
      // Taken from the raw line because the legend character itself may be '#', which
      // MeaningfulLines would cut away.
      const std::string rest = raw[i].substr(raw[i].find("legend") + 6);
      const size_t start = rest.find_first_not_of(" \t");
      if (start == std::string::npos) throw SourceError(at(file, line.number) + "legend needs a character");
      std::string entry = rest.substr(start);
      // The search starts at position 1 so a '#' used as the character survives, while a later '#'
      // still opens a comment.
      const size_t hash = entry.find('#', 1);
      if (hash != std::string::npos) entry.resize(hash);
      ParseLegendLine(file, {line.number, entry}, tiles, legend, aliases);
    } else {
      throw SourceError(at(file, line.number) + "unknown header \"" + key + "\"");
    }
  }
  const char* names[5] = {"north", "south", "west", "east", "enemies"};
  for (int k = 0; k < 5; ++k)
    if (!seen[k]) throw SourceError(file + ": the header has no \"" + names[k] + "\" line");
  // i reaching the end means the header loop never met a "grid" line.
  if (i >= raw.size()) throw SourceError(file + ": no \"grid\" line");
  int row = 0;
  // Blank lines inside the grid are skipped without counting as rows; a line starting with '#'
  // counts as a grid row, and only its first 15 characters are read.
  for (++i; i < raw.size() && row < kRows; ++i) {
    const std::string& s = raw[i];
    if (s.find_first_not_of(" \t") == std::string::npos) continue;
    if (s.size() < size_t(kColumns))
      throw SourceError(at(file, int(i + 1)) + "grid row " + std::to_string(row + 1) + " has " +
                        std::to_string(s.size()) + " characters, expected 15");
    for (int x = 0; x < kColumns; ++x) {
      const auto found = legend.find(s[x]);
      if (found == legend.end())
        throw SourceError(at(file, int(i + 1)) + "character '" + std::string(1, s[x]) + "' at column " +
                          std::to_string(x + 1) + " is in no legend");
      m.tiles[row][x] = found->second;
    }
    ++row;
  }
  // Fewer than 14 non-blank lines after "grid" ends here.
  if (row != kRows) throw SourceError(file + ": the grid has " + std::to_string(row) + " rows, expected 14");
  // After the 14th row only blank or comment-only lines may follow.
  for (; i < raw.size(); ++i)
    if (!MeaningfulLines(raw[i]).empty())
      throw SourceError(at(file, int(i + 1)) + "text after the 14 grid rows");
  return m;
}

}  // namespace worldsrc
