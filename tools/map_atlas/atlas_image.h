// Draws the atlas: every map as the game draws it, cells of 32 x 32 from the tile sheet, with
// its number and title above, warp points and hidden items marked, and the edges that lead
// into a neighbour standing beside it bridged.
#pragma once
#include <map>
#include <string>

#include "atlas_layout.h"
#include "bitmap/bitmap.h"
#include "png_writer.h"
#include "shell/world_tables.h"

namespace atlas {

constexpr int kCell = 32;
constexpr int kMapWidth = veldara::kMapColumns * kCell;  // 480
constexpr int kMapHeight = veldara::kMapRows * kCell;    // 448
constexpr int kLabelBand = 22;                           // above each map, for its label
constexpr int kGap = 12;                                 // between maps and round the atlas

// The top-left pixel of a map's cell (1, 1) on the atlas.
inline int MapLeft(const Slot& s) { return kGap + s.column * (kMapWidth + kGap); }
inline int MapTop(const Slot& s) { return kGap + kLabelBand + s.row * (kMapHeight + kLabelBand + kGap); }

// The atlas of the maps in `slots`. Titles are optional; an empty font path draws no text.
sheet::RgbImage DrawAtlas(const veldara::WorldTables& world, const plat::IndexedBitmap& tileSheet,
                          const std::map<int, Slot>& slots, const std::map<int, std::string>& titles,
                          const std::string& fontPath);

}  // namespace atlas
