// tiles.txt and the legends that name tiles by character.
#include <cctype>

#include "world_source.h"

namespace worldsrc {
namespace {

// Prefix of each message: file, colon, line number, colon and a blank.
std::string at(const std::string& file, int line) { return file + ":" + std::to_string(line) + ": "; }

// Returns v when lo <= v <= hi, both ends included; otherwise throws naming what, the value and
// the range, e.g. "sheet row 10 is outside 0..9".
int checkedRange(int v, int lo, int hi, const std::string& file, int line, const char* what) {
  if (v < lo || v > hi)
    throw SourceError(at(file, line) + what + " " + std::to_string(v) + " is outside " + std::to_string(lo) +
                      ".." + std::to_string(hi));
  return v;
}

}  // namespace

std::vector<TileKind> ParseTileList(const std::string& file, const std::string& text) {
  std::vector<TileKind> tiles;
  for (const SourceLine& l : MeaningfulLines(text)) {
    const std::vector<std::string> w = SplitWords(l.text);
    if (w.size() < 6) throw SourceError(at(file, l.number) + "expected: kind name blocked column row description");
    TileKind t;
    t.kind = ParseNumber(w[0], file, l.number, "tile kind");
    // The first word must equal the count of kinds read so far, so the list is dense from 0: a
    // kind 3 right after kinds 0 and 1 throws.
    if (t.kind != int(tiles.size()))
      throw SourceError(at(file, l.number) + "tile kind " + w[0] + " out of order, expected " +
                        std::to_string(tiles.size()));
    t.name = w[1];
    // Each name is compared with every earlier kind, so a duplicate fails on its second line and
    // KindNamed's first match is the only one.
    for (const TileKind& other : tiles)
      if (other.name == t.name) throw SourceError(at(file, l.number) + "tile name " + t.name + " is used twice");
    t.blocked = checkedRange(ParseNumber(w[2], file, l.number, "blocked flag"), 0, 1, file, l.number, "blocked flag");
    t.column = checkedRange(ParseNumber(w[3], file, l.number, "sheet column"), 0, 13, file, l.number, "sheet column");
    t.row = checkedRange(ParseNumber(w[4], file, l.number, "sheet row"), 0, 9, file, l.number, "sheet row");
    // Words from the sixth on are joined by single blanks, so runs of blanks or tabs in the
    // description come out as one blank.
    for (size_t i = 5; i < w.size(); ++i) t.look += (i > 5 ? " " : "") + w[i];
    tiles.push_back(t);
  }
  // Checked after all lines, so a short or long file fails with the count and no line number.
  if (tiles.size() != size_t(kTileKinds))
    throw SourceError(file + ": " + std::to_string(tiles.size()) + " tile kinds, expected " +
                      std::to_string(kTileKinds));
  return tiles;
}

int KindNamed(const std::string& name, const std::vector<TileKind>& tiles, const Aliases& aliases) {
  // Tile names are searched before aliases.
  for (const TileKind& t : tiles)
    if (t.name == name) return t.kind;
  const auto alias = aliases.find(name);
  return alias == aliases.end() ? -1 : alias->second;
}

void ParseLegendLine(const std::string& file, const SourceLine& line, const std::vector<TileKind>& tiles,
                     Legend& legend, const Aliases& aliases) {
  // "<char> <tile name or number>"; the character is the first one of the line.
  const std::string& s = line.text;
  // Index 0 is the character, index 1 a blank or tab, and at least one more character must follow.
  if (s.size() < 3 || (s[1] != ' ' && s[1] != '\t'))
    throw SourceError(at(file, line.number) + "a legend line is: one character, a blank, a tile name");
  const std::vector<std::string> w = SplitWords(s.substr(2));
  if (w.empty()) throw SourceError(at(file, line.number) + "the legend line names no tile");
  int kind = KindNamed(w[0], tiles, aliases);
  // A name is tried first; only an unknown word starting with a digit is read as a kind number,
  // which must lie in 0..kTileKinds - 1.
  if (kind < 0 && !w[0].empty() && std::isdigit(static_cast<unsigned char>(w[0][0])))
    kind = checkedRange(ParseNumber(w[0], file, line.number, "tile kind"), 0, kTileKinds - 1, file, line.number,
                        "tile kind");
  if (kind < 0) throw SourceError(at(file, line.number) + "unknown tile name " + w[0]);
  // A character given again replaces its earlier kind; words after the first are ignored.
  legend[s[0]] = kind;
}

void ParseAliasLine(const std::string& file, const SourceLine& line, const std::vector<TileKind>& tiles,
                    Aliases& aliases) {
  const std::vector<std::string> w = SplitWords(line.text);
  if (w.size() < 3 || w[0] != "alias")
    throw SourceError(at(file, line.number) + "an alias line is: alias OLD_NAME TILE_NAME");
  // The old name may be neither a tile name nor an earlier alias.
  if (KindNamed(w[1], tiles, aliases) >= 0)
    throw SourceError(at(file, line.number) + "alias " + w[1] + ": the name is taken already");
  // Looked up with no aliases, so an alias always points straight at a tile name, never at another
  // alias.
  const int kind = KindNamed(w[2], tiles, {});
  if (kind < 0) throw SourceError(at(file, line.number) + "alias " + w[1] + ": unknown tile name " + w[2]);
  aliases[w[1]] = kind;
}

}  // namespace worldsrc
