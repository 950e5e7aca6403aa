// The picture language: palettes, grids, drawing commands and the tile sheet's recipes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "art_error.h"
#include "painter.h"
#include "palette.h"
#include "script.h"
#include "tile_kinds.h"
#include "tile_sheet.h"

namespace {

const char* kPalette = "ink 101010\nred 400000 800000 c00000\ngrass 004000 008000\n";

std::string errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const art::ArtError& e) {
    return e.what();
  }
  return "";
}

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
  const art::Canvas c = paint("fill grass\nlegend r red.1 k ink\ngrid 1 1\nrk\n.r\nend\n", 4, 4);
  EXPECT_EQ(c.at(1, 1), 3);
  EXPECT_EQ(c.at(2, 1), 1);
  EXPECT_EQ(c.at(1, 2), 5) << "a dot keeps what was there";
  EXPECT_EQ(c.at(0, 0), 5);
}

TEST(Painter, FlippedGridsAndMirrorsReflect) {
  const art::Canvas flipped = paint("legend r red\ngrid 0 0 flipx\nr..\nend\n", 3, 1);
  EXPECT_EQ(flipped.at(2, 0), 2);
  EXPECT_EQ(flipped.at(0, 0), 0);
  const art::Canvas mirrored = paint("rect 0 0 1 2 red.2\nmirror\n", 4, 2);
  EXPECT_EQ(mirrored.at(3, 1), 4);
  EXPECT_EQ(mirrored.at(2, 1), 0);
}

TEST(Painter, OutlineRingsWhatIsDrawn) {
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
  std::ofstream(dir / "parts.pic") << "tile _dot\nrect 0 0 1 1 k\n";
  std::ofstream(dir / "scene.pic") << "include parts.pic\nlegend k red.2\norigin 3 2\nstamp _dot\norigin 0 0\nrect 0 0 1 1 ink\n";
  const art::Palette palette = art::Palette::parse(kPalette, "test.txt");
  const art::Script script = art::loadScript((dir / "scene.pic").string());
  ASSERT_NE(script.find("_dot"), nullptr);
  art::Canvas canvas(8, 8);
  art::Painter(palette, &script, "").run(script.sections[0].commands, canvas);
  EXPECT_EQ(canvas.at(3, 2), 4) << "the part takes the caller's legend and origin";
  EXPECT_EQ(canvas.at(0, 0), 1) << "commands after the include still belong to the picture";
  std::filesystem::remove_all(dir);
}

TEST(TileSheet, KindsFindTheirRecipeByNameThenByShapedWords) {
  const art::Script recipes = art::parseScript("tile grass\nfill grass\ntile river_water stream\nfill red\n", "t.pic");
  auto kind = [](const std::string& name) { return art::TileKind{0, name, false, 0, 0, ""}; };
  EXPECT_EQ(art::recipeFor(recipes, kind("grass"))->name, "grass");
  EXPECT_EQ(art::recipeFor(recipes, kind("stream"))->name, "river_water") << "an alias";
  EXPECT_EQ(art::recipeFor(recipes, kind("dark_grass"))->name, "grass") << "a shared word";
  EXPECT_EQ(art::recipeFor(recipes, kind("lava")), nullptr);
}

TEST(TileSheet, EachKindIsDrawnIntoItsCell) {
  const art::Palette palette = art::Palette::parse(kPalette, "test.txt");
  const art::Script recipes = art::parseScript("tile grass\nfill grass\ntile wall\nfill red.2\n", "t.pic");
  const auto kinds = art::parseTileKinds("0 grass 0 0 0 green\n1 wall 1 13 9 red brick\n", "tiles.txt");
  std::vector<std::string> notes;
  const art::Canvas sheet = art::drawTileSheet(recipes, kinds, palette, "", notes);
  EXPECT_EQ(sheet.at(31, 31), 5);
  EXPECT_EQ(sheet.at(13 * 32, 9 * 32), 4);
  EXPECT_EQ(sheet.at(32, 0), 0) << "unused cells stay clear";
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
