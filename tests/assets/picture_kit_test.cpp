// The picture language: palettes, grids, drawing commands and the tile sheet's recipes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "art_error.h"
#include "painter.h"
#include "palette.h"
#include "script.h"
#include "tile_kinds.h"
#include "tile_sheet.h"

namespace {

// Index 0 is clear, ink is 1, red.0 to red.2 are 2 to 4, and grass.0 and grass.1 are 5 and 6. A
// bare ramp name means shade 0, so a grass fill gives 5.
const char* kPalette = "ink 101010\nred 400000 800000 c00000\ngrass 004000 008000\n";

// Only ArtError is caught, so other exceptions still fail the test. An empty result means nothing
// was thrown.
std::string errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const art::ArtError& e) {
    return e.what();
  }
  return "";
}

// The names test.txt and test.pic appear in error messages. Only the first section's commands are
// run, and the script is passed in so that commands can look up its other sections.
art::Canvas paint(const std::string& source, int w, int h) {
  const art::Palette palette = art::Palette::parse(kPalette, "test.txt");
  const art::Script script = art::parseScript(source, "test.pic");
  art::Canvas canvas(w, h);
  art::Painter(palette, &script, "").run(script.sections[0].commands, canvas);
  return canvas;
}

TEST(Palette, RampsGetIndicesAfterTransparentBlack) {
  const art::Palette p = art::Palette::parse(kPalette, "test.txt");
  EXPECT_EQ(p.colour("clear"), 0);
  EXPECT_EQ(p.colour("ink"), 1);
  EXPECT_EQ(p.colour("red.2"), 4);
  EXPECT_EQ(p.entries()[4], (plat::Rgb{0xc0, 0, 0}));
}

// A shade of 000000 is refused, and each message starts with file:line.
TEST(Palette, BadSourcesNameTheFileLineAndValue) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ink 101010\nshadow 000000\n", "test.txt:2: black 000000"},
      {"ink 10101g\n", "test.txt:1: '10101g' is not a colour"},
      {"ink 101010\nink 202020\n", "test.txt:2: ramp 'ink' is defined twice"},
  };
  for (const auto& c : cases)
    EXPECT_NE(errorOf([&] { art::Palette::parse(c.first, "test.txt"); }).find(c.second), std::string::npos) << c.first;
  const art::Palette p = art::Palette::parse(kPalette, "test.txt");
  EXPECT_NE(errorOf([&] { p.colour("red.3"); }).find("shades 0 to 2"), std::string::npos);
  EXPECT_NE(errorOf([&] { p.colour("blue.1"); }).find("unknown colour ramp 'blue'"), std::string::npos);
}

TEST(Painter, GridsUseTheLegendAndLeaveDotsAlone) {
  // The grid's top left is (1, 1): r gives red.1 = 3 at (1, 1), k gives ink = 1 at (2, 1), and the
  // dot at (1, 2) keeps grass = 5.
  const art::Canvas c = paint("fill grass\nlegend r red.1 k ink\ngrid 1 1\nrk\n.r\nend\n", 4, 4);
  EXPECT_EQ(c.at(1, 1), 3);
  EXPECT_EQ(c.at(2, 1), 1);
  EXPECT_EQ(c.at(1, 2), 5) << "a dot keeps what was there";
  EXPECT_EQ(c.at(0, 0), 5);
}

TEST(Painter, FlippedGridsAndMirrorsReflect) {
  // flipx reverses each grid row, so r.. lands as ..r.
  const art::Canvas flipped = paint("legend r red\ngrid 0 0 flipx\nr..\nend\n", 3, 1);
  EXPECT_EQ(flipped.at(2, 0), 2);
  EXPECT_EQ(flipped.at(0, 0), 0);
  // mirror reflects the left half onto the right: the red.2 column at x = 0 appears at x = 3, and
  // x = 2 stays clear.
  const art::Canvas mirrored = paint("rect 0 0 1 2 red.2\nmirror\n", 4, 2);
  EXPECT_EQ(mirrored.at(3, 1), 4);
  EXPECT_EQ(mirrored.at(2, 1), 0);
}

TEST(Painter, OutlineRingsWhatIsDrawn) {
  // The ring uses only the four side neighbours, so the rect at 2..3 gets ink at (1, 2) and (4,
  // 3).
  const art::Canvas c = paint("rect 2 2 2 2 red\noutline ink\n", 6, 6);
  EXPECT_EQ(c.at(1, 2), 1);
  EXPECT_EQ(c.at(4, 3), 1);
  EXPECT_EQ(c.at(1, 1), 0) << "no diagonal unless asked";
  EXPECT_EQ(c.at(2, 2), 2);
}

TEST(Painter, ErrorsNameTheSourceLine) {
  EXPECT_NE(errorOf([] { paint("fill grass\nrect 0 0 x 2 red\n", 4, 4); }).find("test.pic:2: 'x' is not a number"),
            std::string::npos);
  EXPECT_NE(errorOf([] { paint("legend r red\ngrid 0 0\nrq\nend\n", 4, 4); }).find("test.pic:3: grid character 'q'"),
            std::string::npos);
  EXPECT_NE(errorOf([] { paint("grid 0 0\nr\n", 4, 4); }).find("test.pic:1: grid has no 'end'"), std::string::npos);
  EXPECT_NE(errorOf([] { paint("sparkle 1\n", 4, 4); }).find("test.pic:1: unknown command 'sparkle'"), std::string::npos);
}

TEST(Painter, IncludedPartsAreStampedAtTheOriginAndThePictureKeepsItsCommands) {
  const auto dir = std::filesystem::temp_directory_path() / "picture_kit_include_test";
  std::filesystem::create_directories(dir);
  // The part only names legend character k; what k paints comes from the scene that stamps it.
  std::ofstream(dir / "parts.pic") << "tile _dot\nrect 0 0 1 1 k\n";
  std::ofstream(dir / "scene.pic") << "include parts.pic\nlegend k red.2\norigin 3 2\nstamp _dot\norigin 0 0\nrect 0 0 1 1 ink\n";
  const art::Palette palette = art::Palette::parse(kPalette, "test.txt");
  const art::Script script = art::loadScript((dir / "scene.pic").string());
  ASSERT_NE(script.find("_dot"), nullptr);
  art::Canvas canvas(8, 8);
  art::Painter(palette, &script, "").run(script.sections[0].commands, canvas);
  // The part's (0, 0) lands at origin (3, 2) in red.2 = 4.
  EXPECT_EQ(canvas.at(3, 2), 4) << "the part takes the caller's legend and origin";
  EXPECT_EQ(canvas.at(0, 0), 1) << "commands after the include still belong to the picture";
  std::filesystem::remove_all(dir);
}

// How deep a band drawn in colour `ink` reaches up from the bottom of column x.
int bandDepth(const art::Canvas& c, int x, uint8_t ink) {
  // Counting stops at the first pixel of another colour or at the top of the column.
  int depth = 0;
  while (depth < c.height && c.at(x, c.height - 1 - depth) == ink) ++depth;
  return depth;
}

TEST(Painter, EdgeBandsRepeatEveryTileSoNeighboursJoin) {
  // A 64-wide canvas holds two 32-wide tiles, so column x and column x + 32 must match.
  const art::Canvas c = paint("fill grass\nedge s 6 red.2 wave 1.5 jitter 1\n", 64, 32);
  int least = 99, most = 0;
  for (int x = 0; x < 32; ++x) {
    EXPECT_EQ(bandDepth(c, x, 4), bandDepth(c, x + 32, 4)) << "column " << x;
    least = std::min(least, bandDepth(c, x, 4)), most = std::max(most, bandDepth(c, x, 4));
  }
  EXPECT_GE(least, 3);  // 6 less the wave and the jitter, rounded up
  // 6 plus the 1.5 wave and the 1 jitter gives at most 8.5.
  EXPECT_LE(most, 9);
  EXPECT_LT(least, most) << "the band is ragged";
  EXPECT_EQ(c.at(10, 10), 5) << "above the band the grass stays";
}

TEST(Painter, EdgeCornersRoundAndDepthsGoBySide) {
  // Depths are given in the order of the side letters: s is 8 deep and e is 2 deep, so the east
  // band covers columns 30 and 31.
  const art::Canvas c = paint("fill grass\nedge se 8,2 red.2 round 5\n", 32, 32);
  EXPECT_EQ(bandDepth(c, 10, 4), 8);  // the south side, 8 deep
  EXPECT_EQ(c.at(30, 10), 4);         // the east side, 2 deep
  EXPECT_EQ(c.at(29, 10), 5);
  EXPECT_EQ(c.at(29, 23), 4) << "the corner is cut round";
  EXPECT_EQ(c.at(26, 21), 5);
  EXPECT_NE(errorOf([] { paint("edge sx 2 red.1\n", 32, 32); }).find("not letters of nesw"), std::string::npos);
  // The count of depths must be one, or the same as the count of sides.
  EXPECT_NE(errorOf([] { paint("edge se 2,3,4 red.1\n", 32, 32); }).find("one for each of the sides"), std::string::npos);
}

TEST(Painter, WrappedShapesComeInAtTheOtherBorder) {
  // The rect spans 30..33, so with wrapping its columns and rows 32 and 33 come back as 0 and 1.
  // After wrap off, the second rect is clipped at column 31.
  const art::Canvas c = paint("wrap on\nrect 30 30 4 4 red.1\nwrap off\nrect 30 10 4 1 red.2\n", 32, 32);
  EXPECT_EQ(c.at(31, 31), 3);
  EXPECT_EQ(c.at(0, 0), 3);
  EXPECT_EQ(c.at(1, 31), 3);
  EXPECT_EQ(c.at(31, 1), 3);
  EXPECT_EQ(c.at(2, 2), 0);
  EXPECT_EQ(c.at(31, 10), 4);
  EXPECT_EQ(c.at(0, 10), 0) << "after wrap off nothing comes round";
}

TEST(Painter, ReliefsWithTheSameSharedHillsJoinWhateverTheirOwnHills) {
  // The numbers after shared and own are taken as given; only the shared ones are the same in both
  // pictures.
  const std::string shared = "relief red 0 2 shared 0 16 6 6 4  16 0 5 5 3 ";
  const art::Canvas a = paint(shared + "own 16 16 8 8 9\n", 32, 32);
  const art::Canvas b = paint(shared + "own 10 20 6 6 6  22 12 5 5 5\n", 32, 32);
  int differ = 0, borderDiffers = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const bool border = x == 0 || y == 0 || x == 31 || y == 31;
      differ += a.at(x, y) != b.at(x, y);
      borderDiffers += border && a.at(x, y) != b.at(x, y);
    }
  EXPECT_GT(differ, 100) << "the own hills shape the middle";
  // No border pixel may differ, so two tiles built on the same shared hills meet without a seam.
  EXPECT_EQ(borderDiffers, 0);
  EXPECT_NE(errorOf([] { paint("relief red 0 2 1 2 3 4 5\n", 32, 32); }).find("shared and own bumps"), std::string::npos);
}

TEST(TileSheet, KindsFindTheirRecipeByNameThenByShapedWords) {
  const art::Script recipes = art::parseScript("tile grass\nfill grass\ntile river_water stream\nfill red\n", "t.pic");
  // Going by the lines parseTileKinds reads, the fields are the kind, the name, the blocked flag,
  // the column, the row and the rest of the line.
  auto kind = [](const std::string& name) { return art::TileKind{0, name, false, 0, 0, ""}; };
  EXPECT_EQ(art::recipeFor(recipes, kind("grass"))->name, "grass");
  // The words after a tile's name are other names it answers to.
  EXPECT_EQ(art::recipeFor(recipes, kind("stream"))->name, "river_water") << "an alias";
  // dark_grass has no recipe of its own, but it shares the word grass with one.
  EXPECT_EQ(art::recipeFor(recipes, kind("dark_grass"))->name, "grass") << "a shared word";
  EXPECT_EQ(art::recipeFor(recipes, kind("lava")), nullptr);
}

TEST(TileSheet, EachKindIsDrawnIntoItsCell) {
  const art::Palette palette = art::Palette::parse(kPalette, "test.txt");
  const art::Script recipes = art::parseScript("tile grass\nfill grass\ntile wall\nfill red.2\n", "t.pic");
  // wall sits at column 13, row 9, the last valid column; 14 is refused in the test below.
  const auto kinds = art::parseTileKinds("0 grass 0 0 0 green\n1 wall 1 13 9 red brick\n", "tiles.txt");
  std::vector<std::string> notes;
  const art::Canvas sheet = art::drawTileSheet(recipes, kinds, palette, "", notes);
  // (31, 31) is the last pixel of cell (0, 0), filled with grass.0 = 5.
  EXPECT_EQ(sheet.at(31, 31), 5);
  EXPECT_EQ(sheet.at(13 * 32, 9 * 32), 4);
  EXPECT_EQ(sheet.at(32, 0), 0) << "unused cells stay clear";
  // No notes means every kind found its recipe.
  EXPECT_TRUE(notes.empty());
}

TEST(TileKinds, BadLinesNameTheFileAndValue) {
  EXPECT_NE(errorOf([] { art::parseTileKinds("# c\n3 rock 1 14 0 grey\n", "tiles.txt"); }).find("tiles.txt:2: column 14"),
            std::string::npos);
  EXPECT_NE(errorOf([] { art::parseTileKinds("3 rock 2 1 0 grey\n", "tiles.txt"); }).find("blocked flag 2"),
            std::string::npos);
  EXPECT_NE(errorOf([] { art::parseTileKinds("3 rock\n", "tiles.txt"); }).find("tiles.txt:1:"), std::string::npos);
}

}  // namespace
