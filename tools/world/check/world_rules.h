// The static rules of the world: file layout, the fixed places of the story, talk cells,
// warps, map edges, hidden items, enemies and road patterns. The world is read through the
// game's own readers, which hold every value to its range.
#pragma once
#include <filesystem>

#include "built_world.h"

namespace worldcheck {

// CRLF line ends, one record per line and the line counts of every data file.
Problems CheckFileLayout(const std::filesystem::path& folder, const std::filesystem::path& save);
// The story's fixed tiles, the fixed cells that must be walkable.
Problems CheckFixedPlaces(const BuiltWorld& w);
// Every talk cell holds someone or something and can be faced from a walkable cell.
Problems CheckTalkCells(const BuiltWorld& w);
// Warp points: on walkable cells, one point a cell, and never into a place with no way on.
Problems CheckWarps(const BuiltWorld& w);
// Every walkable edge cell leads to a walkable cell of a map that leads back.
Problems CheckEdges(const BuiltWorld& w);
// Hidden items on walkable cells, off the warp points; bombs 8 and 9 are there to find.
Problems CheckHiddenItems(const BuiltWorld& w);
// Enemy names and rewards, and random battles only with kinds 0..6 and 12..17.
Problems CheckEnemies(const BuiltWorld& w);
// No two maps the heroine walks have one road pattern.
Problems CheckRoadPatterns(const BuiltWorld& w);
// How far the roads of maps `a` and `b` lie on each other, from 0 to 1: the largest share
// of their road cells that fall on each other with one map moved by at most a cell.
double RoadOverlap(const BuiltWorld& w, int a, int b);
// The shipped saved game: no game saved yet.
Problems CheckSave(const BuiltWorld& w);

}  // namespace worldcheck
