// The built pictures meet the program's contract: sizes, cells, palette and transparency.
#include <gtest/gtest.h>

#include <set>

#include "bitmap/bitmap.h"
#include "manifest.h"
#include "script.h"
#include "tile_sheet.h"
#include "tile_kinds.h"

namespace {

// PICTURE_DIR comes from the build; the picture is read as an 8-bit palette bitmap.
plat::IndexedBitmap picture(const std::string& name) { return plat::loadBmpFile(std::string(PICTURE_DIR) + "/" + name + ".bmp"); }

// Index 0 is the single transparent black (the first test checks this), so any other index counts
// as drawn.
bool drawn(const plat::IndexedBitmap& b, int x, int y) { return b.at(x, y) != 0; }

// The rectangle is not clipped, so callers keep it inside the picture.
int drawnIn(const plat::IndexedBitmap& b, int x0, int y0, int w, int h) {
  int count = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) count += drawn(b, x, y);
  return count;
}

// The weights are 3, 6 and 1 tenths, in integers: white gives 255, and pure blue (0, 0, 255) gives
// 25.
int luminance(plat::Rgb c) { return (c.r * 3 + c.g * 6 + c.b) / 10; }

// Black only at entry 0 means a drawn pixel can never look transparent.
TEST(PictureFiles, EveryPictureHasItsSizeAndOneBlackTransparentColour) {
  const auto entries = art::loadManifest(MANIFEST);
  ASSERT_EQ(entries.size(), 42u);
  for (const art::PictureEntry& e : entries) {
    SCOPED_TRACE(e.name);
    const plat::IndexedBitmap b = picture(e.name);  // readBmp accepts only 8-bit palette bitmaps
    EXPECT_EQ(b.width, e.width);
    EXPECT_EQ(b.height, e.height);
    ASSERT_FALSE(b.palette.empty());
    EXPECT_EQ(b.palette[0], (plat::Rgb{0, 0, 0}));
    for (size_t i = 1; i < b.palette.size(); ++i) EXPECT_NE(b.palette[i], (plat::Rgb{0, 0, 0})) << "entry " << i;
  }
}

// A picture's position in the manifest is its number in the program. Only the listed positions are
// pinned down.
TEST(PictureFiles, TheListFollowsTheProgramsOrder) {
  const auto entries = art::loadManifest(MANIFEST);
  const std::vector<std::pair<size_t, std::string>> fixed = {
      {0, "battle_back"}, {1, "tile_sheet"}, {2, "heroine"}, {3, "work_canvas"}, {4, "enemy00"}, {18, "enemy14"},
      {19, "shot"},       {21, "effect_strip"}, {23, "town"}, {28, "companion_shot"}, {29, "enemy15"},
      {31, "enemy17"},    {32, "title"},     {33, "status_panel"}, {41, "icon"}};
  for (const auto& [index, name] : fixed) EXPECT_EQ(entries[index].name, name) << "picture " << index;
}

// Each sprite keeps its four corners clear and draws more than a tenth of its area; for a 32 by 32
// sprite that is more than 102 pixels.
TEST(PictureFiles, SpritesStandOnTransparentBlack) {
  for (const char* name : {"shot", "blast", "bomb", "flash1", "flash2", "tornado", "rocket", "companion_shot",
                           "cursor", "arrow_left", "arrow_right", "icon", "enemy00", "enemy07", "enemy09", "enemy17"}) {
    SCOPED_TRACE(name);
    const plat::IndexedBitmap b = picture(name);
    const int w = b.width - 1, h = b.height - 1;
    EXPECT_FALSE(drawn(b, 0, 0) || drawn(b, w, 0) || drawn(b, 0, h) || drawn(b, w, h)) << "a corner is drawn";
    EXPECT_GT(drawnIn(b, 0, 0, b.width, b.height), b.width * b.height / 10) << "almost nothing is drawn";
  }
}

TEST(PictureFiles, EveryEnemyPictureIsItsOwn) {
  std::set<std::vector<uint8_t>> seen;
  for (int kind = 0; kind < 18; ++kind) {
    // Kinds below 10 get a leading zero: enemy07, then enemy10.
    const plat::IndexedBitmap b = picture((kind < 10 ? "enemy0" : "enemy") + std::to_string(kind));
    // Whole pixel vectors are compared, so two identical pictures are caught even if their
    // palettes differ.
    EXPECT_TRUE(seen.insert(b.pixels).second) << "enemy " << kind << " repeats another picture";
    // The top-left 120 by 120 pixels must be more than a sixth drawn, that is more than 2400
    // pixels.
    EXPECT_GT(drawnIn(b, 0, 0, 120, 120), 120 * 120 / 6) << "enemy " << kind;
  }
}

TEST(PictureFiles, FullPicturesAreOpaque) {
  for (const char* name : {"battle_back", "title", "status_panel", "town"}) {
    const plat::IndexedBitmap b = picture(name);
    // Opaque means no pixel uses index 0.
    EXPECT_EQ(drawnIn(b, 0, 0, b.width, b.height), b.width * b.height) << name;
  }
  const plat::IndexedBitmap canvas = picture("work_canvas");
  EXPECT_EQ(drawnIn(canvas, 0, 0, canvas.width, canvas.height), 0) << "the work canvas starts blank";
}

TEST(PictureFiles, HeroineHasEightFramesAndAnUnusedFoot) {
  const plat::IndexedBitmap b = picture("heroine");
  // Rows are the four directions, numbered 1 to 4 in the messages, and columns the two frames,
  // each frame 32 by 32.
  for (int row = 0; row < 4; ++row)
    for (int frame = 0; frame < 2; ++frame)
      EXPECT_GT(drawnIn(b, 32 * frame, 32 * row, 32, 32), 150) << "direction " << row + 1 << " frame " << frame;
  // The three rows just under the fourth direction, across both frames, must stay clear.
  EXPECT_EQ(drawnIn(b, 0, 128, 64, 3), 0);
  // Each frame keeps to its cell: the cells' outer rows and columns stay clear.
  for (int row = 0; row < 4; ++row)
    for (int frame = 0; frame < 2; ++frame) {
      EXPECT_EQ(drawnIn(b, 32 * frame, 32 * row, 32, 1), 0);
      EXPECT_EQ(drawnIn(b, 32 * frame, 32 * row, 1, 32), 0);
      EXPECT_EQ(drawnIn(b, 32 * frame + 31, 32 * row, 1, 32), 0);
    }
}

TEST(PictureFiles, EffectStripOrbsShareOneDiamond) {
  const plat::IndexedBitmap b = picture("effect_strip");
  // The strip stacks 16 by 16 cells downwards, so cell n starts at y = 16n.
  for (int cell = 0; cell < 6; ++cell) EXPECT_GT(drawnIn(b, 0, 16 * cell, 16, 16), 8) << "cell " << cell;
  auto mask = [&](int cell) {
    std::vector<bool> m;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) m.push_back(drawn(b, x, 16 * cell + y));
    return m;
  };
  // Cells 2, 4 and 5 must have the same drawn shape, though their colours may differ.
  EXPECT_EQ(mask(2), mask(4));
  EXPECT_EQ(mask(2), mask(5));
  // Eight pixels across, centred: columns 4..11 and rows 4..11 of the cell.
  EXPECT_EQ(drawnIn(b, 0, 32, 4, 16) + drawnIn(b, 12, 32, 4, 16), 0);
  EXPECT_EQ(drawnIn(b, 0, 32, 16, 4) + drawnIn(b, 0, 44, 16, 4), 0);
  // These are the diamond's left, right, top and bottom points in cell 2, at rows 7, 8, 4 and 11
  // of the cell.
  EXPECT_TRUE(drawn(b, 4, 39) && drawn(b, 11, 40) && drawn(b, 7, 36) && drawn(b, 8, 43));
  // (7, 40) lies in cell 2 and (8, 88) in cell 5: the same diamond in white and in blue.
  const plat::Rgb white = b.colourAt(7, 40), blue = b.colourAt(8, 88);
  EXPECT_GT(luminance(white), 200);
  EXPECT_GT(blue.b, blue.r);
}

TEST(PictureFiles, EveryTileKindHasAFullTile) {
  const plat::IndexedBitmap b = picture("tile_sheet");
  const auto kinds = art::loadTileKinds(TILE_KINDS);
  ASSERT_FALSE(kinds.empty());
  // A tile kind's cell must have no transparent pixel at all.
  for (const art::TileKind& k : kinds) EXPECT_EQ(drawnIn(b, 32 * k.column, 32 * k.row, 32, 32), 32 * 32) << "kind " << k.kind;
}

TEST(PictureFiles, EveryTileKindFindsARecipe) {
  const std::string manifest = MANIFEST;
  // The tile recipes live in tile_sheet.pic, next to the manifest.
  const art::Script recipes = art::loadScript(manifest.substr(0, manifest.find_last_of('/')) + "/tile_sheet.pic");
  for (const art::TileKind& k : art::loadTileKinds(TILE_KINDS))
    EXPECT_NE(art::recipeFor(recipes, k), nullptr) << "kind " << k.kind << " '" << k.name << "' has no picture";
}

// The window pictures are shown opaque, and the lines they hold stand on black: their inside
// is the same black, so no line shows a box of its own.
TEST(PictureFiles, WindowsAreBlackInsideABlueFrame) {
  for (const char* name : {"message_window", "command_menu", "town_menu", "field_menu"}) {
    SCOPED_TRACE(name);
    const plat::IndexedBitmap b = picture(name);
    // The frame is sampled 3 pixels in from the left at mid-height.
    const plat::Rgb frame = b.colourAt(3, b.height / 2), inside = b.colourAt(b.width / 2, b.height / 2);
    // Clearly blue means the blue channel is more than 40 above the red.
    EXPECT_GT(frame.b, frame.r + 40);
    EXPECT_EQ(inside, (plat::Rgb{0, 0, 0}));
    EXPECT_EQ(b.colourAt(9, 9), (plat::Rgb{0, 0, 0}));
  }
}

TEST(PictureFiles, StatusPanelLeavesTheValuePlacesPlain) {
  const plat::IndexedBitmap b = picture("status_panel");
  // Each value place starts at one of these y values and is 25 rows by 129 columns from x = 16.
  for (int top : {192, 224, 296, 357, 413}) {
    std::set<uint8_t> colours;
    for (int y = top; y < top + 25; ++y)
      for (int x = 16; x < 16 + 129; ++x) colours.insert(b.at(x, y));
    // One palette index across the whole place means nothing is drawn there.
    EXPECT_EQ(colours.size(), 1u) << "the value row at y " << top << " is not plain";
    const plat::Rgb c = b.palette[*colours.begin()];
    EXPECT_GT(c.b, c.r + 40) << "the value row at y " << top << " is not on blue";
    // The luminance must stay below 140 so that white digits stand out.
    EXPECT_LT(luminance(c), 140) << "white digits need a dark enough ground";
  }
}

TEST(PictureFiles, StatusPanelBoxesCentreTheDigitsAndTheCaptionsStandClear) {
  // The digits stand on rows 5 to 24 of a value's place; each box leaves five plain rows above
  // and below them, and no caption's yellow comes within three rows of a box.
  const plat::IndexedBitmap b = picture("status_panel");
  const struct {
    int first, last;  // the places (y) the box holds
  } boxes[] = {{192, 224}, {296, 296}, {357, 357}, {413, 413}};
  auto yellow = [&](int y) {
    for (int x = 14; x < 146; ++x) {
      const plat::Rgb c = b.colourAt(x, y);
      if (c.r > 150 && c.g > 120 && c.b < 120) return true;
    }
    return false;
  };
  for (const auto& box : boxes) {
    // The box's own colour is read at x = 80, five rows into its first place.
    const uint8_t inside = b.at(80, box.first + 5);
    // Column 30 must keep the box colour from the first place through 29 rows past the last place:
    // its 25 rows and five more.
    for (int y = box.first; y <= box.last + 29; ++y) {
      // Rows 222 and 223 lie between the first box's two places, 192 and 224, and are not checked.
      if (y < 222 || y > 223) {
        EXPECT_EQ(b.at(30, y), inside) << "row " << y << " of the box at " << box.first;
      }
    }
    EXPECT_NE(b.at(30, box.first - 1), inside) << "the box at " << box.first << " starts five rows above its digits";
    EXPECT_NE(b.at(30, box.last + 30), inside) << "the box at " << box.first << " ends five rows below its digits";
    // The four rows just above the box and the four rows just past its end must hold no caption
    // yellow.
    for (int y = box.first - 4; y < box.first; ++y) EXPECT_FALSE(yellow(y)) << "a caption touches the box at " << box.first;
    for (int y = box.last + 30; y < box.last + 34; ++y) EXPECT_FALSE(yellow(y)) << "a caption touches the box at " << box.first;
  }
}

}  // namespace
