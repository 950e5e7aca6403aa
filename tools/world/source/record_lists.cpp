// enemies.txt, warps.txt, items.txt and save.txt.
#include "world_source.h"

namespace worldsrc {
namespace {

// Error prefix "file:line: " for every message of this file.
std::string at(const std::string& file, int line) { return file + ":" + std::to_string(line) + ": "; }

// Both bounds are inclusive: with 1..9, "10" throws "... 10 is outside 1..9", while "9" passes.
int inRange(const std::string& word, int lo, int hi, const std::string& file, int line, const char* what) {
  const int v = ParseNumber(word, file, line, what);
  if (v < lo || v > hi)
    throw SourceError(at(file, line) + what + " " + word + " is outside " + std::to_string(lo) + ".." +
                      std::to_string(hi));
  return v;
}

// Reads three words from index first: the map number from 0, then a column and a row that count
// from 1.
Place place(const std::vector<std::string>& w, size_t first, const std::string& file, int line) {
  return {inRange(w[first], 0, kMaps - 1, file, line, "map"), inRange(w[first + 1], 1, kColumns, file, line, "column"),
          inRange(w[first + 2], 1, kRows, file, line, "row")};
}

// Runs after the whole file is read, so the message gives totals rather than a line.
void expectCount(size_t have, size_t want, const std::string& file, const char* what) {
  if (have != want)
    throw SourceError(file + ": " + std::to_string(have) + " " + what + ", expected " + std::to_string(want));
}

}  // namespace

std::vector<EnemyKind> ParseEnemyList(const std::string& file, const std::string& text) {
  std::vector<EnemyKind> out;
  for (const SourceLine& l : MeaningfulLines(text)) {
    // Fields are split on '|' and trimmed, so names and lines may hold spaces.
    const std::vector<std::string> f = SplitFields(l.text, '|');
    if (f.size() != 9)
      throw SourceError(at(file, l.number) + "expected 9 fields: kind | name | hp | power | speed | bonus | coins | "
                                             "special power | special line");
    EnemyKind e;
    e.kind = ParseNumber(f[0], file, l.number, "enemy kind");
    // Kinds must appear as 0, 1, 2 and so on, so each kind equals its index in the list.
    if (e.kind != int(out.size()))
      throw SourceError(at(file, l.number) + "enemy kind " + f[0] + " out of order, expected " +
                        std::to_string(out.size()));
    e.name = f[1];
    // Double quotes are refused because EnemyFileText wraps the name and special line in them.
    if (e.name.empty() || e.name.find('"') != std::string::npos)
      throw SourceError(at(file, l.number) + "the name must be given and hold no double quote");
    // Every number must fit a signed 16-bit value; hit points and speed must also be at least 1.
    e.hitPoints = inRange(f[2], 1, 32767, file, l.number, "hit points");
    e.power = inRange(f[3], 0, 32767, file, l.number, "power");
    e.speed = inRange(f[4], 1, 32767, file, l.number, "speed");
    e.bonus = inRange(f[5], 0, 32767, file, l.number, "bonus");
    e.coins = inRange(f[6], 0, 32767, file, l.number, "coins");
    e.specialPower = inRange(f[7], 0, 32767, file, l.number, "special power");
    e.specialLine = f[8];
    if (e.specialLine.empty() || e.specialLine.find('"') != std::string::npos)
      throw SourceError(at(file, l.number) + "the special line must be given and hold no double quote");
    out.push_back(e);
  }
  expectCount(out.size(), kEnemyKinds, file, "enemy kinds");
  return out;
}

std::vector<WarpPair> ParseWarpList(const std::string& file, const std::string& text) {
  std::vector<WarpPair> out;
  for (const SourceLine& l : MeaningfulLines(text)) {
    const std::vector<std::string> w = SplitWords(l.text);
    // Six words a line: the start place, then the target place.
    if (w.size() != 6) throw SourceError(at(file, l.number) + "a warp pair is: map column row  map column row");
    out.push_back({place(w, 0, file, l.number), place(w, 3, file, l.number)});
  }
  expectCount(out.size(), kWarpPairs, file, "warp pairs");
  return out;
}

std::vector<HiddenItemSource> ParseItemList(const std::string& file, const std::string& text) {
  std::vector<HiddenItemSource> out;
  for (const SourceLine& l : MeaningfulLines(text)) {
    const std::vector<std::string> w = SplitWords(l.text);
    if (w.size() != 4) throw SourceError(at(file, l.number) + "a hidden item is: map column row bomb");
    // The bomb kind is held to 1..9.
    out.push_back({place(w, 0, file, l.number), inRange(w[3], 1, 9, file, l.number, "bomb kind")});
  }
  expectCount(out.size(), kItems, file, "hidden items");
  return out;
}

std::vector<int> ParseSaveSource(const std::string& file, const std::string& text) {
  std::vector<int> out;
  // Comma fields may be spread over any number of lines; all values join one list in file order.
  for (const SourceLine& l : MeaningfulLines(text))
    for (const std::string& f : SplitFields(l.text, ','))
      out.push_back(inRange(f, -32768, 32767, file, l.number, "saved value"));
  expectCount(out.size(), kSaveValues, file, "saved values");
  // out[0] is read only after the count matched kSaveValues.
  if (out[0] != 0) throw SourceError(file + ": the first value (hit points) must be 0: the game ships no saved game");
  return out;
}

}  // namespace worldsrc
