// The checker on the shipped world, and on broken copies of it: each break must be named
// with its map and cell.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <iterator>
#include <optional>

#include "check/world_check.h"
#include "check/built_world.h"
#include "text/codepage.h"

namespace worldcheck {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeAll(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

// A copy of the built game folder that a test may break.
class BrokenWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("world_test_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The world's files, and the saved game as shipped (the game folder's may be a player's).
    for (const auto& f : fs::directory_iterator(WORLD_GAME_DIR))
      if (f.path().extension() == ".dat" && f.path().filename() != "save.dat")
        fs::copy_file(f.path(), folder_ / f.path().filename());
    fs::copy_file(SHIPPED_SAVE, folder_ / "save.dat");
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Replaces line `line` (from 1) of a data file.
  void setLine(const std::string& file, int line, const std::string& text) {
    std::string s = readAll(folder_ / file);
    size_t start = 0;
    for (int i = 1; i < line; ++i) start = s.find("\r\n", start) + 2;
    s.replace(start, s.find("\r\n", start) - start, text);
    writeAll(folder_ / file, s);
  }
  // Writes `to` in place of `from` in an enemy file, whose text is code page 932; a fatal
  // failure when the file does not hold `from` (its shipped line reworded).
  void replaceEnemyText(int kind, const std::string& from, const std::string& to) {
    const std::string name = "enem" + std::to_string(kind) + ".dat";
    const std::optional<std::string> text = plat::cp932ToUtf8(readAll(folder_ / name));
    ASSERT_TRUE(text) << name << " is not code page 932 text";
    std::string s = *text;
    const size_t at = s.find(from);
    ASSERT_NE(at, std::string::npos) << name << " does not hold \"" << from << "\"";
    s.replace(at, from.size(), to);
    const std::optional<std::string> bytes = plat::utf8ToCp932(s);
    ASSERT_TRUE(bytes) << "\"" << to << "\" has no code page 932 form";
    writeAll(folder_ / name, *bytes);
  }
  // Sets the tile of one cell of a map file.
  void setCell(int map, int x, int y, int tile) {
    const std::string file = "map" + std::to_string(map) + ".dat";
    std::string s = readAll(folder_ / file);
    size_t start = 0;
    for (int i = 0; i < y + 1; ++i) start = s.find("\r\n", start) + 2;
    for (int i = 1; i < x; ++i) start = s.find(',', start) + 1;
    s.replace(start, 3, std::to_string(tile + 100));
    writeAll(folder_ / file, s);
  }
  // Clears map `to` to grass and lays on it the path cells of map `from`, moved `dx` cells east.
  void layPathOf(int from, int to, int dx) {
    const BuiltWorld w = LoadBuiltWorld(folder_, folder_ / "save.dat");
    for (int x = 1; x <= 15; ++x)
      for (int y = 1; y <= 14; ++y) setCell(to, x, y, kGrass);
    for (int x = 1; x + dx <= 15; ++x)
      for (int y = 1; y <= 14; ++y)
        if (w.tables.MapTile[from][x][y] == kPath) setCell(to, x + dx, y, kPath);
  }
  Problems problems() {
    CheckOptions o;
    o.simulate = false;
    o.tileSheet = TILE_SHEET;
    return CheckWorld(folder_, o).problems;
  }
  bool named(const std::string& part) {
    for (const std::string& p : problems())
      if (p.find(part) != std::string::npos) return true;
    return false;
  }

  static constexpr int kGrass = 0, kPath = 3;
  fs::path folder_;
};

TEST(ShippedWorld, KeepsEveryRuleAndReachesTheEnding) {
  CheckOptions o;
  o.journey.runs = 60;
  o.save = SHIPPED_SAVE;
  o.tileSheet = TILE_SHEET;
  const CheckResult r = CheckWorld(WORLD_GAME_DIR, o);
  EXPECT_TRUE(r.problems.empty()) << r.problems.front();
  EXPECT_NE(r.report.find("story path (complete)"), std::string::npos);
  EXPECT_NE(r.report.find("ゾルベク (last boss)"), std::string::npos);
  EXPECT_NE(r.report.find("expected battles to the ending"), std::string::npos);
  EXPECT_NE(r.report.find("brightness (walkable cells against the blocking cells beside them"), std::string::npos);
  EXPECT_NE(r.report.find("battle lines on message line 1 (one row of 415 pixels): the widest is "), std::string::npos);
}

TEST_F(BrokenWorld, CopyOfTheShippedWorldPasses) { EXPECT_EQ(problems(), Problems{}); }

TEST_F(BrokenWorld, ClosedWayBeyondTheMountainGate) {
  setCell(15, 10, 4, 21);  // a mountain on the path behind the gate
  EXPECT_TRUE(named("エネッセ at map 32 (6, 10) cannot be reached"));
}

TEST_F(BrokenWorld, ClosedHoleStopsTheStoryAtTheStart) {
  setCell(2, 12, 7, 20);
  EXPECT_TRUE(named("dad？ (boss) at map 26 (8, 10) cannot be reached from map 0 (11, 9)"));
  EXPECT_TRUE(named("warp point 1, map 2 (12, 7): not a walkable cell"));
}

TEST_F(BrokenWorld, WarpOntoAWall) {
  setLine("warp.dat", 2, "20,1,1");
  EXPECT_TRUE(named("warp point 2, map 20 (1, 1): not a walkable cell"));
}

TEST_F(BrokenWorld, WarpIntoAPlaceWithNoWayOn) {
  setLine("warp.dat", 68, "32,6,2");  // the inner room behind ニプト
  EXPECT_TRUE(named("warp point 68, map 32 (6, 2): arriving here the heroine cannot take a step"));
}

TEST_F(BrokenWorld, TalkCellWithNoWalkableNeighbour) {
  for (auto [x, y] : {std::pair{5, 10}, {7, 10}, {6, 9}, {6, 11}}) setCell(32, x, y, 65);
  EXPECT_TRUE(named("map 32 (6, 10) (エネッセ): no walkable cell faces the talk cell"));
}

TEST_F(BrokenWorld, EdgeIntoAnotherMapsWater) {
  setLine("map0.dat", 1, "1,0,5,63");
  EXPECT_TRUE(named("map 0 (15, 7), walking east: arrives on map 63 (1, 7), which is not walkable"));
}

TEST_F(BrokenWorld, WakingAfterTheBaseInAClosedCorner) {
  setCell(2, 12, 12, 14);  // trees round the cell where dad brings her out
  setCell(2, 11, 11, 14);
  EXPECT_TRUE(named("map 2 (11, 12) (dad along): the heroine cannot walk back to the town from here"));
}

TEST_F(BrokenWorld, HiddenItemWhereNobodyGets) {
  setLine("item.dat", 1, "32,6,2,1");  // the inner room behind ニプト
  EXPECT_TRUE(named("item.dat record 1, map 32 (6, 2): the heroine never gets there"));
}

TEST_F(BrokenWorld, AMapWithTheRoadOfAnotherIsNamed) {
  // The central plains' road (all path) on the foot of the hills: moved by a cell it is the
  // same layout; three cells over it is another road.
  const struct {
    int dx;
    bool named;
  } cases[] = {{1, true}, {3, false}};
  for (const auto& c : cases) {
    layPathOf(6, 13, c.dx);
    EXPECT_EQ(named("map 6 and map 13 have one road pattern"), c.named) << "moved by " << c.dx;
  }
}

TEST_F(BrokenWorld, SteelFloorDrawnLikeTheWallsBesideIt) {
  // The steel floor (tile 84), the wall's face (85) and its top (99) all drawn with the top's picture.
  setLine("mapdata.dat", 85, "0,1,7");
  setLine("mapdata.dat", 86, "1,1,7");
  setLine("mapdata.dat", 100, "1,1,7");
  EXPECT_TRUE(named("map 21: walkable cells (brightness "));
  EXPECT_TRUE(named("less than 15: the way is hard to see"));
  EXPECT_FALSE(named("map 0: walkable cells"));
}

// Message line 1 shows 415 pixels in one row; line 2 covers the rest during a battle.
TEST_F(BrokenWorld, ASpecialAttackLineOneCharacterTooWideForARowIsNamed) {
  const std::string shipped = "ネジまき人形はネジを巻ききって回転攻撃してきた！";  // 406 pixels
  const std::string wider = "ネジまき人形はネジを巻ききって回転攻撃をしてきた！";  // one character more
  ASSERT_NO_FATAL_FAILURE(replaceEnemyText(11, shipped, wider));
  EXPECT_EQ(problems(), Problems{"enem11.dat, value 7 (the special attack line): the battle line \"" + wider +
                                 "\" is 422 pixels wide; message line 1 shows 415 in one row, and line 2 stands over "
                                 "the rest"});
  ASSERT_NO_FATAL_FAILURE(replaceEnemyText(11, wider, shipped));
  EXPECT_EQ(problems(), Problems{});
}

TEST_F(BrokenWorld, ANameOneCharacterTooWideForTheBattleLinesIsNamed) {
  // With "との対決だ！", the widest ending, the name no longer fits; with the others it does.
  const std::string fits = "とてもとてもとても大きなジッケンスライ";
  ASSERT_NO_FATAL_FAILURE(replaceEnemyText(3, "\"ジッケンスライム\"", "\"" + fits + "\""));
  EXPECT_EQ(problems(), Problems{});
  ASSERT_NO_FATAL_FAILURE(replaceEnemyText(3, fits, fits + "ム"));
  EXPECT_EQ(problems(), Problems{"enem3.dat, value 1 (the name): the battle line \"" + fits + "ムとの対決だ！\" is 422 "
                                 "pixels wide; message line 1 shows 415 in one row, and line 2 stands over the rest"});
}

// The checker reads the world through the game's own readers: what the game would refuse at
// its start is named as the game names it.
TEST_F(BrokenWorld, AValueTheGameRefusesIsNamedAsTheGameNamesIt) {
  const struct {
    std::function<void()> spoil;
    const char* named;
  } cases[] = {
      {[&] { replaceEnemyText(9, ",1800,42,40,", ",1800,42,0,"); }, "enem9.dat, value 4: speed 0 is outside 1..32767"},
      {[&] { replaceEnemyText(6, ",160,22,", ",160,-5,"); }, "enem6.dat, value 3: power -5 is outside 0..32767"},
      {[&] { setLine("mapdata.dat", 1, "0,-1,0"); }, "mapdata.dat, value 2: tile sheet column -1 is outside 0..13"},
      {[&] { setLine("mapdata.dat", 3, "2,2,0"); }, "mapdata.dat, value 7: blocked flag 2 is outside 0..1"},
  };
  for (const auto& c : cases) {
    std::map<fs::path, std::string> shipped;
    for (const auto& f : fs::directory_iterator(folder_)) shipped[f.path()] = readAll(f.path());
    c.spoil();
    EXPECT_EQ(problems(), Problems{c.named});
    for (const auto& [path, text] : shipped) writeAll(path, text);
  }
}

// Every victory pays something: the last battle's lines too name coins and points won.
TEST_F(BrokenWorld, AnEnemyThatPaysNothingIsNamed) {
  replaceEnemyText(9, ",1800,42,40,30,1000,", ",1800,42,40,0,0,");
  EXPECT_EQ(problems(), (Problems{"enem9.dat: bonus 0: the victory's line shows a growth of ０ points",
                                  "enem9.dat: coins 0: the victory's line shows ０ coins won"}));
}

TEST_F(BrokenWorld, ShortFileIsNamed) {
  setLine("map7.dat", 16, "100");
  const Problems p = problems();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0], "map7.dat: the file ends after 203 values; value 204 is missing");
}

}  // namespace
}  // namespace worldcheck
