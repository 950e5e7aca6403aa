// The tile sheet: every tile kind's recipe drawn into its cell of 14 x 10 tiles of 32.
#pragma once
#include <string>
#include <vector>

#include "canvas.h"
#include "palette.h"
#include "script.h"
#include "tile_kinds.h"

namespace art {

// The recipe that draws a kind: the tile section of its name or alias, else the one whose
// name shares the most words with the kind's name; nullptr when none does.
const Section* recipeFor(const Script& recipes, const TileKind& kind);

// Draws the sheet; `notes` receives a line for each kind drawn by a near match or not at all.
Canvas drawTileSheet(const Script& recipes, const std::vector<TileKind>& kinds, const Palette& palette,
                     const std::string& fontPath, std::vector<std::string>& notes);

}  // namespace art
