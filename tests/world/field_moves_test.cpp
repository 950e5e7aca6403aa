#include <gtest/gtest.h>

#include "check/field_moves.h"

namespace worldcheck {
namespace {

BuiltWorld openWorld() {
  BuiltWorld w;
  w.tables.WarpCount = 68;
  for (int m = 0; m < 65; ++m) w.tables.MapNorth[m] = w.tables.MapSouth[m] = w.tables.MapWest[m] = w.tables.MapEast[m] = int16_t(m);
  w.tables.TileBlock[1] = 1;
  for (int i = 1; i <= 68; ++i) w.tables.WarpMap[i] = 64;  // out of the way
  return w;
}

void setWarp(BuiltWorld& w, int i, int map, int x, int y) {
  w.tables.WarpMap[i] = int16_t(map);
  w.tables.WarpX[i] = int16_t(x);
  w.tables.WarpY[i] = int16_t(y);
}

TEST(FieldMoves, WarpsScanOddPointsFirstAndChain) {
  BuiltWorld w = openWorld();
  setWarp(w, 1, 5, 2, 2);  // A
  setWarp(w, 2, 5, 9, 9);  // B
  setWarp(w, 3, 5, 9, 9);  // B again, as an odd point
  setWarp(w, 4, 6, 3, 3);  // C
  EXPECT_EQ(AfterWarps(w, {5, 2, 2}), (Cell{6, 3, 3}));  // A -> B, and B as point 3 -> C
  EXPECT_EQ(AfterWarps(w, {6, 3, 3}), (Cell{5, 9, 9}));  // C is even: back to point 3 only
  EXPECT_EQ(AfterWarps(w, {5, 4, 4}), (Cell{5, 4, 4}));
}

TEST(FieldMoves, StepEventsMoveTheHeroine) {
  BuiltWorld w = openWorld();
  StoryFlags start;
  EXPECT_EQ(AfterStep(w, start, {28, 4, 7}), (Cell{31, 4, 7}));   // below row 6 map 28 is map 31
  EXPECT_EQ(AfterStep(w, start, {28, 4, 6}), (Cell{28, 4, 6}));
  EXPECT_EQ(AfterStep(w, start, {12, 10, 7}), (Cell{12, 10, 8}));  // she will not enter the forest
  StoryFlags told;
  told.forest = 1;
  EXPECT_EQ(AfterStep(w, told, {12, 10, 7}), (Cell{12, 10, 7}));
}

TEST(FieldMoves, ScrollsIgnoreTheArrivalTileAndBlockedCellsStop) {
  BuiltWorld w = openWorld();
  w.tables.MapWest[3] = 4;
  w.tables.MapTile[4][15][5] = 1;  // blocked, but a scroll enters it all the same
  w.tables.MapTile[3][1][6] = 1;
  const std::vector<Cell> moves = Moves(w, StoryFlags{}, {3, 1, 5});
  ASSERT_EQ(moves.size(), 3u);  // up, right and the scroll west; down is blocked
  EXPECT_EQ(moves[0], (Cell{3, 1, 4}));
  EXPECT_EQ(moves[1], (Cell{3, 2, 5}));
  EXPECT_EQ(moves[2], (Cell{4, 15, 5}));
}

TEST(FieldMoves, StoryChangesSixCells) {
  BuiltWorld w = openWorld();
  StoryFlags f;
  EXPECT_EQ(TileAt(w, f, 12, 10, 6), 133);
  EXPECT_EQ(TileAt(w, f, 48, 14, 3), 50);
  EXPECT_EQ(TileAt(w, f, 18, 13, 8), 131);
  f.raid = 1;
  EXPECT_EQ(TileAt(w, f, 12, 10, 6), 50);
  EXPECT_EQ(TileAt(w, f, 15, 10, 5), 50);
  EXPECT_EQ(TileAt(w, f, 2, 12, 7), 133);
  f.cutter = 1;
  f.screw = 2;
  EXPECT_EQ(TileAt(w, f, 12, 10, 6), 133);
  EXPECT_EQ(TileAt(w, f, 18, 13, 8), 44);
  EXPECT_EQ(TileAt(w, f, 48, 14, 3), 133);
}

TEST(FieldMoves, TheShortestWalkNamesTheGamesDirectionsAndGoesRoundBlockedCells) {
  BuiltWorld w = openWorld();
  w.tables.MapTile[3][5][4] = 1;  // a wall between (5, 5) and (5, 3)
  w.tables.MapTile[3][4][4] = 1;
  w.tables.MapTile[3][6][4] = 1;
  const Cell start{3, 5, 5}, goal{3, 5, 3};
  const auto walk = ShortestWalk(w, StoryFlags{}, start, [&](const Cell& c) { return c == goal; });
  ASSERT_TRUE(walk.has_value());
  // Right round the wall (1 up, 2 right, 3 down, 4 left, as the game's Muki counts them).
  EXPECT_EQ(walk->directions, (std::vector<int>{2, 2, 1, 1, 4, 4}));
  EXPECT_EQ(walk->cells.back(), goal);
  EXPECT_EQ(Move(w, StoryFlags{}, start, 1), std::nullopt);
  EXPECT_EQ(Move(w, StoryFlags{}, start, 4), (Cell{3, 4, 5}));
  // Standing there already is the empty walk; a goal beyond the step limit is not reached.
  EXPECT_TRUE(ShortestWalk(w, StoryFlags{}, goal, [&](const Cell& c) { return c == goal; })->directions.empty());
  EXPECT_FALSE(ShortestWalk(w, StoryFlags{}, start, [&](const Cell& c) { return c == goal; }, 5).has_value());
}

}  // namespace
}  // namespace worldcheck
