/*
 * Tests the world-source parsers on in-memory text. Each test checks either the values a parse
 * yields or the exact "file:line: what" text of the SourceError it throws. twoTiles supplies a
 * complete tile list and mapText a map source whose first grid row varies per case. Legend lines
 * have to be parsed into the Legend before that Legend is handed to ParseMapSource.
 */
#include <gtest/gtest.h>

#include "source/world_source.h"

namespace worldsrc {
namespace {

std::vector<TileKind> twoTiles() {
  // The lambda adds one line for each kind from 2 up to kTileKinds - 1, so the list holds every
  // kind in order from 0. ParseTileList rejects kinds out of order, as ListsCheckTheirCounts
  // shows.
  return ParseTileList("tiles.txt", "# kinds\n0 grass 0 0 0 green\n1 tree 1 1 0 a tree\n" + [] {
    std::string s;
    for (int k = 2; k < kTileKinds; ++k) s += std::to_string(k) + " t" + std::to_string(k) + " 0 0 0 x\n";
    return s;
  }());
}

std::string mapText(const std::string& firstRow) {
  std::string s = "title Test\nnorth 1\nsouth 0\nwest 5\neast 2\nenemies 0 0 1\nlegend 1 tree\ngrid\n";
  s += firstRow + "\n";
  // Rows 2 to 14 give 13 rows; with firstRow that makes 14 rows of 15 characters, and row 14
  // starts with '#', as tileAt(1, 14) expects.
  for (int y = 2; y <= 14; ++y) s += "#..............\n";
  return s;
}

TEST(SourceParse, MapGridHeaderAndLegend) {
  const std::vector<TileKind> tiles = twoTiles();
  Legend legend;
  ParseLegendLine("legend.txt", {1, ". grass"}, tiles, legend);
  ParseLegendLine("legend.txt", {2, "# 1   a wall, named by number"}, tiles, legend);
  // The map's own "legend 1 tree" line maps '1'. Text after the 15 grid characters and the spaces
  // that follow is expected to parse without error.
  const MapSource m = ParseMapSource("maps/map07.txt", mapText("1..............  row comments are fine"), 7, legend, tiles);
  EXPECT_EQ(m.number, 7);
  EXPECT_EQ(m.north, 1);
  EXPECT_EQ(m.east, 2);
  EXPECT_EQ(m.enemies[2], 1);
  EXPECT_EQ(m.tileAt(1, 1), 1);   // the map's own legend: tree
  EXPECT_EQ(m.tileAt(2, 1), 0);   // grass
  EXPECT_EQ(m.tileAt(1, 14), 1);  // '#' by number
}

TEST(SourceParse, ErrorsNameTheFileAndTheLine) {
  const std::vector<TileKind> tiles = twoTiles();
  Legend legend;
  ParseLegendLine("legend.txt", {1, ". grass"}, tiles, legend);
  ParseLegendLine("legend.txt", {2, "# tree"}, tiles, legend);
  // An empty message means the text must parse; any other message must be the exact text thrown.
  // The last three texts fail on their header, so no grid is needed, and the missing "enemies"
  // line is reported without a line number.
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {mapText("..............."), ""},
      {mapText(".............."), "maps/map03.txt:9: grid row 1 has 14 characters, expected 15"},
      {mapText("......X........"), "maps/map03.txt:9: character 'X' at column 7 is in no legend"},
      {"north 1\nsouth 0\nwest 5\neast 2\ngrid\n", "maps/map03.txt: the header has no \"enemies\" line"},
      {"north 70\n", "maps/map03.txt:1: north neighbour 70 is outside 0..64"},
      {"enemies 0 9 1\n", "maps/map03.txt:1: enemy kind 9 cannot be met at random (use 0..6 or 12..17)"},
  };
  for (const Case& c : cases) {
    try {
      ParseMapSource("maps/map03.txt", c.text, 3, legend, tiles);
      // Reaching this line means nothing was thrown, so only the cases with an empty message pass;
      // the streamed text shows which case failed.
      EXPECT_EQ(c.message, "") << c.text;
    } catch (const SourceError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

TEST(SourceParse, ListsCheckTheirCounts) {
  // A warp line of six numbers and an item line of four numbers must both be rejected.
  EXPECT_THROW(ParseWarpList("warps.txt", "1 2 3  4 5 6\n"), SourceError);
  EXPECT_THROW(ParseItemList("items.txt", "1 2 3 10\n"), SourceError);
  try {
    ParseTileList("tiles.txt", "0 grass 0 0 0 a\n2 tree 1 0 0 b\n");
    FAIL();
  } catch (const SourceError& e) {
    EXPECT_STREQ(e.what(), "tiles.txt:2: tile kind 2 out of order, expected 1");
  }
  // One comma-separated line of nine values followed by 89 single values; the first value is 1,
  // not 0, so the parse must fail.
  std::string save = "1,28,21,17,20,0,11,9,0\n";
  for (int i = 0; i < 89; ++i) save += "0\n";
  try {
    ParseSaveSource("save.txt", save);
    FAIL();
  } catch (const SourceError& e) {
    EXPECT_STREQ(e.what(), "save.txt: the first value (hit points) must be 0: the game ships no saved game");
  }
}

TEST(SourceParse, EnemyLineOfNineFields) {
  std::string text;
  // Nine fields separated by '|'. The name is the second field, specialPower the eighth and
  // specialLine the ninth.
  for (int k = 0; k < kEnemyKinds; ++k)
    text += std::to_string(k) + " | バブリ | 16 | 4 | 9 | 1 | 3 | 7 | バブリの体当たり！\n";
  const std::vector<EnemyKind> e = ParseEnemyList("enemies.txt", text);
  ASSERT_EQ(e.size(), size_t(kEnemyKinds));
  EXPECT_EQ(e[3].name, "バブリ");
  EXPECT_EQ(e[3].specialPower, 7);
  EXPECT_EQ(e[3].specialLine, "バブリの体当たり！");
  try {
    // Hit points, the third field, is 0, which is below the allowed 1..32767.
    ParseEnemyList("enemies.txt", "0 | バブリ | 0 | 4 | 9 | 1 | 3 | 7 | x\n");
    FAIL();
  } catch (const SourceError& err) {
    EXPECT_STREQ(err.what(), "enemies.txt:1: hit points 0 is outside 1..32767");
  }
}

}  // namespace
}  // namespace worldsrc
