// The compiler's auto-tiling: maps name plain grounds, and each cell becomes the edge kind that
// fits the grounds around it, or one of the plain kind's variants.
#include <gtest/gtest.h>

#include "source/world_source.h"

namespace worldsrc {
namespace {

// Kinds 0 grass, 1 flowers, 2 grass_b, 3 path, 4 rock (blocked), 5..12 the grass edges
// n e s w ne se sw nw, 13 bush (blocked); the rest fill the list.
std::vector<TileKind> kinds() {
  const char* names[] = {"grass", "flowers", "grass_b", "path", "rock", "grass_n", "grass_e",
                         "grass_s", "grass_w", "grass_ne", "grass_se", "grass_sw", "grass_nw", "bush"};
  std::string text;
  for (int k = 0; k < kTileKinds; ++k) {
    const std::string name = k < 14 ? names[k] : "t" + std::to_string(k);
    text += std::to_string(k) + " " + name + " " + (k == 4 || k == 13 ? "1" : "0") + " 0 0 x\n";
  }
  return ParseTileList("tiles.txt", text);
}

const char* kRules =
    "family grass\n"
    "kinds grass flowers\n"
    "keeps flowers\n"
    "meets path\n"
    "variant grass 1\n"
    "variant grass_b 1\n"
    "edge n grass_n\nedge e grass_e\nedge s grass_s\nedge w grass_w\n"
    "edge n+e grass_ne\nedge s+e grass_se\nedge s+w grass_sw\nedge n+w grass_nw\n";

// Map m of a world of `count` maps, all grass, linked to no other.
std::vector<MapSource> meadows(int count) {
  std::vector<MapSource> maps(size_t(count), MapSource{});
  for (int m = 0; m < count; ++m) {
    MapSource& map = maps[size_t(m)];
    map.number = m;
    map.north = map.south = map.west = map.east = m;
  }
  return maps;
}

void put(MapSource& m, int x, int y, int kind) { m.tiles[size_t(y - 1)][size_t(x - 1)] = kind; }

class AutoTiling : public ::testing::Test {
 protected:
  std::vector<TileKind> tiles_ = kinds();
  std::vector<GroundFamily> rules_ = ParseGroundRules("grounds.txt", kRules, tiles_);
};

TEST_F(AutoTiling, MeadowAroundAPathTakesItsVergeOnTheSidesThatMeetThePath) {
  std::vector<MapSource> maps = meadows(1);
  for (int x = 5; x <= 8; ++x) put(maps[0], x, 6, 3);  // a path running east from (5, 6) to (8, 6)
  put(maps[0], 8, 7, 3);                                // and turning south
  AutoTileMaps(maps, rules_);
  const MapSource& m = maps[0];
  EXPECT_EQ(m.tileAt(6, 5), 7);   // above the path: its south side meets it
  EXPECT_EQ(m.tileAt(6, 7), 5);   // below: north
  EXPECT_EQ(m.tileAt(4, 6), 6);   // before its west end: east
  EXPECT_EQ(m.tileAt(7, 7), 9);   // inside the bend: north and east
  EXPECT_EQ(m.tileAt(9, 7), 8);   // beside the southern arm: west
  EXPECT_EQ(m.tileAt(8, 6), 3);   // the path itself is no ground of a family
  EXPECT_EQ(m.tileAt(7, 6), 3);
}

TEST_F(AutoTiling, SidesWithNoKindOfTheirOwnTakeTheKindWithMostSidesThatFits) {
  std::vector<MapSource> maps = meadows(1);
  put(maps[0], 6, 4, 3);  // paths above and below (6, 5): no kind has n+s
  put(maps[0], 6, 6, 3);
  put(maps[0], 9, 4, 3);  // paths above, east and below (9, 5): n+e is the first of two sides
  put(maps[0], 10, 5, 3);
  put(maps[0], 9, 6, 3);
  AutoTileMaps(maps, rules_);
  EXPECT_EQ(maps[0].tileAt(6, 5), 5);
  EXPECT_EQ(maps[0].tileAt(9, 5), 9);
}

TEST_F(AutoTiling, AtAMapEdgeTheLinkedMapsCellDecidesAndAnUnlinkedEdgeMakesNoVerge) {
  std::vector<MapSource> maps = meadows(2);
  maps[0].east = 1, maps[1].west = 0;
  put(maps[1], 1, 5, 3);  // a path on map 1's west edge, beside map 0's (15, 5)
  put(maps[0], 1, 8, 3);  // a path on map 0's west edge, which leads nowhere
  AutoTileMaps(maps, rules_);
  EXPECT_EQ(maps[0].tileAt(15, 5), 6);
  EXPECT_EQ(maps[1].tileAt(2, 5), 8);
  EXPECT_EQ(maps[0].tileAt(2, 8), 8);
  EXPECT_EQ(maps[0].tileAt(1, 7), 7);  // above the path on the edge
  EXPECT_TRUE(maps[0].tileAt(1, 5) == 0 || maps[0].tileAt(1, 5) == 2) << "nothing beyond an unlinked edge";
}

TEST_F(AutoTiling, VariantsHangOnTheGridAndTheCellAlone) {
  std::vector<MapSource> maps = meadows(3);
  put(maps[2], 8, 8, 3);  // map 2 differs from the other two by one cell
  put(maps[0], 3, 3, 1), put(maps[1], 3, 3, 1), put(maps[2], 3, 3, 1);  // flowers meeting nothing
  put(maps[0], 5, 3, 1), put(maps[0], 5, 4, 3);                        // flowers above a path
  put(maps[1], 5, 3, 1), put(maps[1], 5, 4, 3);
  AutoTileMaps(maps, rules_);
  EXPECT_EQ(maps[0].tiles, maps[1].tiles) << "identical grids look identical";
  EXPECT_NE(maps[0].tiles, maps[2].tiles);
  int plain = 0, other = 0;
  for (int y = 6; y <= 14; ++y)
    for (int x = 1; x <= 15; ++x) (maps[0].tileAt(x, y) == 0 ? plain : other) += 1;
  EXPECT_GT(plain, 30);  // both looks of weight 1 among 135 open cells
  EXPECT_GT(other, 30);
  EXPECT_EQ(maps[0].tileAt(3, 3), 1) << "flowers keep their look where they meet nothing";
  EXPECT_EQ(maps[0].tileAt(5, 3), 7) << "and give it up for the verge";
}

TEST(GroundRules, AKindThatWouldChangeWhereTheHeroineWalksIsRefused) {
  const std::vector<TileKind> tiles = kinds();
  const std::pair<const char*, const char*> cases[] = {
      {"family grass\nkinds grass\nedge n rock\n",
       "grounds.txt:3: rock does not block as grass does: the compiler would change where the heroine may walk"},
      {"family grass\nkinds grass bush\n", "grounds.txt:2: bush does not block as grass does"},
      {"family grass\nkinds grass\nedge n+up grass_n\n", "grounds.txt:3: side \"up\" of \"n+up\" is not one of"},
      {"family a\nkinds grass\nfamily b\nkinds grass\n", "grounds.txt:4: grass belongs to another family already"},
      {"kinds grass\n", "grounds.txt:1: \"kinds\" before the first family"},
  };
  for (const auto& [text, message] : cases) {
    try {
      ParseGroundRules("grounds.txt", text, tiles);
      ADD_FAILURE() << text;
    } catch (const SourceError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace worldsrc
