/*
 * Runs StoryCellTile for each of the six cells in table order and writes MapTile only where a tile
 * is given.
 */
#include "field/story_map_changes.h"

#include "field/story_cells.h"

namespace veldara {

void MapChange(Game& g) {
  for (int i = 0; i < int(kStoryCells.size()); ++i) {
    const StoryCell& c = kStoryCells[size_t(i)];
    const auto tile = StoryCellTile(i, g.IventFlag[ScrewFlag], g.IventFlag[BookEnergyCutter], g.IventFlag[RaidJoined]);
    if (tile) g.MapTile[c.map][c.x][c.y] = int16_t(*tile);
  }
}

}  // namespace veldara
