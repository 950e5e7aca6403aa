// grounds.txt: the grounds whose look the compiler chooses from the cells around.
//
//   family grass                    opens a ground
//   kinds grass flowers             what a map writes for it
//   keeps flowers                   kinds that stay as written where they meet nothing
//   joins tree bush                 further kinds that continue it: no edge towards them
//   meets path sand                 when given, only these kinds make an edge
//   variant grass_b 2               a look of the plain kind and its weight
//   edge s+e grass_se               the kind for a cell whose sides s and e meet another ground
//
// Sides are n, e, s and w; ne, se, sw and nw name an inner corner, a ground met only
// diagonally. Every kind a family writes must block as its ground does, so the compiler never
// changes where the heroine may walk.
#include <algorithm>
#include <set>

#include "world_source.h"

namespace worldsrc {
namespace {

std::string at(const std::string& file, int line) { return file + ":" + std::to_string(line) + ": "; }

unsigned parseSides(const std::string& word, const std::string& file, int line) {
  static const std::pair<const char*, unsigned> kNames[] = {{"n", kNorth},      {"e", kEast},       {"s", kSouth},
                                                            {"w", kWest},       {"ne", kNorthEast}, {"se", kSouthEast},
                                                            {"sw", kSouthWest}, {"nw", kNorthWest}};
  unsigned sides = 0;
  for (const std::string& part : SplitFields(word, '+')) {
    unsigned bit = 0;
    for (const auto& [name, value] : kNames)
      if (part == name) bit = value;
    if (bit == 0 || (sides & bit))
      throw SourceError(at(file, line) + "side \"" + part + "\" of \"" + word + "\" is not one of n e s w ne se sw nw");
    sides |= bit;
  }
  return sides;
}

}  // namespace

std::vector<GroundFamily> ParseGroundRules(const std::string& file, const std::string& text,
                                           const std::vector<TileKind>& tiles) {
  std::vector<GroundFamily> out;
  std::set<int> claimed;  // kinds some family rewrites
  auto kind = [&](const std::string& name, int line) {
    const int k = KindNamed(name, tiles, {});
    if (k < 0) throw SourceError(at(file, line) + "unknown tile name " + name);
    return k;
  };
  auto sameBlock = [&](const GroundFamily& f, int k, int line) {
    if (!f.ground.empty() && tiles[size_t(k)].blocked != tiles[size_t(f.ground[0])].blocked)
      throw SourceError(at(file, line) + tiles[size_t(k)].name + " does not block as " + f.name +
                        " does: the compiler would change where the heroine may walk");
  };
  for (const SourceLine& l : MeaningfulLines(text)) {
    const std::vector<std::string> w = SplitWords(l.text);
    const std::string& key = w[0];
    if (key == "family") {
      if (w.size() != 2) throw SourceError(at(file, l.number) + "family takes one name");
      out.push_back({});
      out.back().name = w[1];
      continue;
    }
    if (out.empty()) throw SourceError(at(file, l.number) + "\"" + key + "\" before the first family");
    GroundFamily& f = out.back();
    if (key == "keeps") {
      if (w.size() < 2) throw SourceError(at(file, l.number) + "keeps names no kind");
      for (size_t i = 1; i < w.size(); ++i) {
        const int k = kind(w[i], l.number);
        if (std::find(f.ground.begin(), f.ground.end(), k) == f.ground.end())
          throw SourceError(at(file, l.number) + w[i] + " is not one of the family's kinds");
        f.keeps.push_back(k);
      }
    } else if (key == "kinds" || key == "joins" || key == "meets") {
      if (w.size() < 2) throw SourceError(at(file, l.number) + key + " names no kind");
      for (size_t i = 1; i < w.size(); ++i) {
        const int k = kind(w[i], l.number);
        if (key == "kinds") {
          sameBlock(f, k, l.number);
          if (!claimed.insert(k).second)
            throw SourceError(at(file, l.number) + w[i] + " belongs to another family already");
        }
        (key == "kinds" ? f.ground : key == "joins" ? f.joins : f.meets).push_back(k);
      }
    } else if (key == "variant" || key == "edge") {
      if (w.size() != 3) throw SourceError(at(file, l.number) + key + (key == "edge" ? " takes SIDES KIND" : " takes KIND WEIGHT"));
      if (f.ground.empty()) throw SourceError(at(file, l.number) + key + " before the family's kinds");
      if (key == "variant") {
        const int k = kind(w[1], l.number);
        sameBlock(f, k, l.number);
        const int weight = ParseNumber(w[2], file, l.number, "variant weight");
        if (weight < 1) throw SourceError(at(file, l.number) + "variant weight " + w[2] + " is below 1");
        f.variants.push_back({k, weight});
      } else {
        const int k = kind(w[2], l.number);
        sameBlock(f, k, l.number);
        f.edges.push_back({parseSides(w[1], file, l.number), k});
      }
    } else {
      throw SourceError(at(file, l.number) + "unknown line \"" + key + "\"");
    }
  }
  for (const GroundFamily& f : out)
    if (f.ground.empty()) throw SourceError(file + ": family " + f.name + " has no kinds");
  return out;
}

}  // namespace worldsrc
