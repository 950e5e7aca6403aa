/*
 * Turns a parsed WorldSource into the exact text of each game data file and writes those texts to
 * disk. Each record is one line of comma-joined values ended by the CRLF in kLineEnd. Map tiles
 * are written as their kind plus 100, and enemy names and special lines are converted to code page
 * 932 and put in double quotes. WriteWorldFiles creates the folder first, then writes the files
 * one by one; a file that cannot be converted or written throws SourceError and stops the files
 * after it.
 */
#include "data_writer.h"

#include <fstream>

#include "text/codepage.h"

namespace worldsrc {
namespace {

const char* const kLineEnd = "\r\n";

// Builds one record line, for example {3, 5, 7, 2} gives "3,5,7,2\r\n"; an empty list gives only
// the line end.
std::string joined(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += (s.empty() ? "" : ",") + std::to_string(v);
  return s + kLineEnd;
}

// The error names the enemy kind and which of its texts failed, so no enemy file is written with a
// lossy conversion.
std::string shiftJis(const std::string& utf8, const EnemyKind& e, const char* what) {
  auto bytes = plat::utf8ToCp932(utf8);
  if (!bytes)
    throw SourceError("enemies.txt: kind " + std::to_string(e.kind) + ": the " + what + " \"" + utf8 +
                      "\" has a character with no Shift-JIS form");
  return *bytes;
}

}  // namespace

std::string ItemFileText(const WorldSource& w) {
  std::string s;
  for (const HiddenItemSource& i : w.items) s += joined({i.at.map, i.at.x, i.at.y, i.bomb});
  return s;
}

std::string TileFileText(const WorldSource& w) {
  std::string s;
  // One line per tile kind, in the order of w.tiles: blocked flag, then the sheet column and row.
  for (const TileKind& t : w.tiles) s += joined({t.blocked, t.column, t.row});
  return s;
}

std::string WarpFileText(const WorldSource& w) {
  std::string s;
  // Each pair takes two lines, the start place and then the target, so warp.dat holds twice as
  // many lines as there are pairs.
  for (const WarpPair& p : w.warps) {
    s += joined({p.from.map, p.from.x, p.from.y});
    s += joined({p.to.map, p.to.x, p.to.y});
  }
  return s;
}

std::string MapFileText(const MapSource& m) {
  std::string s = joined({m.north, m.south, m.west, m.east});
  s += joined({m.enemies[0], m.enemies[1], m.enemies[2]});
  for (const auto& row : m.tiles) {
    std::string line;
    // Each kind is written plus 100, so kind 7 becomes "107".
    for (int t : row) line += (line.empty() ? "" : ",") + std::to_string(t + 100);
    s += line + kLineEnd;
  }
  return s;
}

std::string EnemyFileText(const EnemyKind& e) {
  return "\"" + shiftJis(e.name, e, "name") + "\"," + std::to_string(e.hitPoints) + "," + std::to_string(e.power) +
         "," + std::to_string(e.speed) + "," + std::to_string(e.bonus) + "," + std::to_string(e.coins) + ",\"" +
         shiftJis(e.specialLine, e, "special line") + "\"," + std::to_string(e.specialPower) + kLineEnd;
}

// Expects at least nine values, since v[0]..v[8] are read without a size check.
std::string SaveFileText(const std::vector<int>& v) {
  // Line 1: the heroine's nine values; then the nine bomb counts and the 80 flags, one a line.
  std::string s;
  for (size_t i = 0; i < 9; ++i) s += (i ? "," : "") + std::to_string(v[i]);
  s += kLineEnd;
  for (size_t i = 9; i < v.size(); ++i) s += std::to_string(v[i]) + kLineEnd;
  return s;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  // Binary mode keeps "\r\n" exactly as built instead of letting the platform translate line ends;
  // trunc replaces any older file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // The stream state is checked after writing, so a failed open and a failed write both throw.
  if (!out) throw SourceError(path.string() + ": cannot be written");
}

void WriteWorldFiles(const WorldSource& w, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  WriteFile(folder / "item.dat", ItemFileText(w));
  WriteFile(folder / "mapdata.dat", TileFileText(w));
  WriteFile(folder / "warp.dat", WarpFileText(w));
  for (const MapSource& m : w.maps) WriteFile(folder / ("map" + std::to_string(m.number) + ".dat"), MapFileText(m));
  for (const EnemyKind& e : w.enemies)
    WriteFile(folder / ("enem" + std::to_string(e.kind) + ".dat"), EnemyFileText(e));
}

}  // namespace worldsrc
