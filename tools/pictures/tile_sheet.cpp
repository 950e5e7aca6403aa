/*
 * Chooses a recipe section for each tile kind and paints it into that kind's 32-pixel cell of the
 * sheet. recipeFor prefers an exact name or alias match. Failing that, it scores the tile sections
 * by the words they share with the kind's name, using wordsOf. drawTileSheet runs the head
 * commands and then the chosen recipe into a fresh 32 x 32 canvas for each kind, and notes each
 * fallback.
 */
#include "tile_sheet.h"

#include <cctype>

#include <set>
#include <sstream>

#include "draw.h"
#include "painter.h"

namespace art {
namespace {

// Collects lower-cased runs of letters and digits; the appended blank flushes the last word.
// Example: "Deep Water-2" gives deep, water and 2.
std::set<std::string> wordsOf(const std::string& text) {
  std::set<std::string> words;
  std::string word;
  for (char c : text + " ") {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      word += char(std::tolower(static_cast<unsigned char>(c)));
    } else if (!word.empty()) {
      words.insert(word);
      word.clear();
    }
  }
  return words;
}

}  // namespace

const Section* recipeFor(const Script& recipes, const TileKind& kind) {
  // The non-empty check stops an empty kind name from resolving to the unnamed head.
  if (const Section* exact = recipes.find(kind.name); exact && !exact->name.empty()) return exact;
  const std::set<std::string> wanted = wordsOf(kind.name);
  const Section* best = nullptr;
  size_t bestShared = 0;
  for (const Section& s : recipes.sections) {
    if (s.name.empty() || s.name[0] == '_') continue;  // '_' marks a part, not a tile
    size_t shared = 0;
    // Counts this section's distinct words that appear in the kind's name: stone_wall and "Wall of
    // stone" share two, since '_' separates words.
    for (const std::string& w : wordsOf(s.name)) shared += wanted.count(w);
    // Only a strictly higher score replaces the best, so ties keep the earlier section and a score
    // of zero leaves nullptr.
    if (shared > bestShared) best = &s, bestShared = shared;
  }
  return best;
}

Canvas drawTileSheet(const Script& recipes, const std::vector<TileKind>& kinds, const Palette& palette,
                     const std::string& fontPath, std::vector<std::string>& notes) {
  // 14 x 10 cells of 32 pixels make 448 x 320.
  Canvas sheet(448, 320);
  for (const TileKind& kind : kinds) {
    const Section* recipe = recipeFor(recipes, kind);
    Canvas tile(32, 32);
    if (!recipe) {
      notes.push_back("tile kind " + std::to_string(kind.kind) + " '" + kind.name + "' has no recipe");
      // A kind without a recipe is filled with the palette's magenta.2.
      fillRect(tile, 0, 0, 32, 32, palette.colour("magenta.2"));
    } else {
      // Fires for word matches and also for alias matches, since only the section's own name is
      // compared.
      if (recipe->name != kind.name)
        notes.push_back("tile kind " + std::to_string(kind.kind) + " '" + kind.name + "' drawn as '" + recipe->name + "'");
      // Each tile gets its own Painter and canvas, and the head's commands run before the
      // recipe's.
      Painter painter(palette, &recipes, fontPath);
      painter.run(recipes.sections[0].commands, tile);
      painter.run(recipe->commands, tile);
    }
    // Copies the cell pixel by pixel to 32 times the column and row; kinds that share a cell
    // overwrite each other in file order.
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) sheet.set(32 * kind.column + x, 32 * kind.row + y, tile.at(x, y));
  }
  return sheet;
}

}  // namespace art
