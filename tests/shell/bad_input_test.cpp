/*
 * Runs the game's start over data files spoiled one way at a time and expects it to stop before
 * the title, with a message naming the file, the value's 1-based position and the bad value. Each
 * case takes a fresh GameFixture world and changes it before TestWorld::write lays out the files,
 * or edits the written text afterwards. RunGame then runs on a Game built over that folder. The
 * other tests cover the other side: values at each range's edge, unchecked records and an absent
 * saved game start cleanly, and the readers accept values in any layout.
 */
#include <gtest/gtest.h>

#include <functional>

#include "field/field_drawing.h"
#include "game_fixture.h"
#include "program/run.h"

namespace veldara {
namespace {

using test::GameFixture;
using test::TestWorld;

// One spoiled start: either hook may be null and is then skipped, so a case can spoil the world,
// the files or both.
struct BadInput {
  // Label streamed after every failed expectation, so the log tells which row of the table broke.
  const char* what;
  std::function<void(TestWorld&)> spoil;  // applied to the world before the files are written
  std::function<void(TestWorld&)> after;  // applied to the written files
  // Searched for as a substring, not compared whole, both in the message box's text and in what
  // went to stderr.
  const char* message;
};

// Value numbers in the messages count from 1 across the whole file. Item records hold four values
// each, so items[40][0] is value (40 - 1) * 4 + 1 = 157. Warp records hold three, so warps[68][2]
// is value 67 * 3 + 3 = 204. Map files hold north, south, west and east, then three enemy kinds,
// then the tiles from value 8 on, so tiles[14][14] is 8 + 13 * 15 + 14 = 217. In the saved game,
// save[k] is value k + 1, and story flag n sits at save[17 + n].
TEST(BadInput, EndsTheStartBeforeTheTitleNamingTheFileAndTheValue) {
  // Cases that only need a bad number go through the world's fields, so the file is written in its
  // usual layout. Cases needing text that the world cannot express (a missing file, too few
  // values, a stray byte) rewrite the file afterwards.
  const BadInput cases[] = {
      {"a missing file", nullptr, [](TestWorld& w) { std::filesystem::remove(w.folder() / "map10.dat"); },
       "map10.dat: the file is missing or cannot be opened"},
      {"a short file", nullptr, [](TestWorld& w) { w.writeFile("warp.dat", "1,2,3\r\n"); },
       "warp.dat: the file ends after 3 values; value 4 is missing"},
      {"a number too large", [](TestWorld& w) { w.enemies[4].hp = 0; },
       [](TestWorld& w) { w.writeFile("enem4.dat", "\"x\",40000,1,1,1,1,\"y\",1"); },
       "enem4.dat, value 2: 40000 does not fit a 16-bit number (-32768..32767)"},
      // Each range the readers check, with a value just outside it on either side.
      {"a map above 64", [](TestWorld& w) { w.items[1][0] = 65; }, nullptr,
       "item.dat, value 1: map 65 is outside 0..64"},
      {"an item's map below 0", [](TestWorld& w) { w.items[40][0] = -1; }, nullptr,
       "item.dat, value 157: map -1 is outside 0..64"},
      {"a column outside the map", [](TestWorld& w) { w.items[2][1] = 16; }, nullptr,
       "item.dat, value 6: column 16 is outside 1..15"},
      {"an item's column 0", [](TestWorld& w) { w.items[3][1] = 0; }, nullptr,
       "item.dat, value 10: column 0 is outside 1..15"},
      {"an item's row 0", [](TestWorld& w) { w.items[40][2] = 0; }, nullptr,
       "item.dat, value 159: row 0 is outside 1..14"},
      {"an item's row 15", [](TestWorld& w) { w.items[2][2] = 15; }, nullptr,
       "item.dat, value 7: row 15 is outside 1..14"},
      {"a bomb kind outside 1..9", [](TestWorld& w) { w.items[1][3] = 10; }, nullptr,
       "item.dat, value 4: bomb kind 10 is outside 1..9"},
      {"a bomb kind 0", [](TestWorld& w) { w.items[40][3] = 0; }, nullptr,
       "item.dat, value 160: bomb kind 0 is outside 1..9"},
      {"a warp partner off the maps", [](TestWorld& w) { w.warps[68][2] = 15; }, nullptr,
       "warp.dat, value 204: row 15 is outside 1..14"},
      {"a warp's row 0", [](TestWorld& w) { w.warps[1][2] = 0; }, nullptr,
       "warp.dat, value 3: row 0 is outside 1..14"},
      {"a warp's map below 0", [](TestWorld& w) { w.warps[1][0] = -1; }, nullptr,
       "warp.dat, value 1: map -1 is outside 0..64"},
      {"a warp's map above 64", [](TestWorld& w) { w.warps[67][0] = 65; }, nullptr,
       "warp.dat, value 199: map 65 is outside 0..64"},
      {"a warp's column 0", [](TestWorld& w) { w.warps[2][1] = 0; }, nullptr,
       "warp.dat, value 5: column 0 is outside 1..15"},
      {"a warp's column 16", [](TestWorld& w) { w.warps[68][1] = 16; }, nullptr,
       "warp.dat, value 203: column 16 is outside 1..15"},
      {"a neighbour above 64", [](TestWorld& w) { w.maps[7].east = 70; }, nullptr,
       "map7.dat, value 4: east neighbour map 70 is outside 0..64"},
      {"an east neighbour below 0", [](TestWorld& w) { w.maps[64].east = -1; }, nullptr,
       "map64.dat, value 4: east neighbour map -1 is outside 0..64"},
      {"a north neighbour above 64", [](TestWorld& w) { w.maps[0].north = 65; }, nullptr,
       "map0.dat, value 1: north neighbour map 65 is outside 0..64"},
      {"a north neighbour below 0", [](TestWorld& w) { w.maps[64].north = -1; }, nullptr,
       "map64.dat, value 1: north neighbour map -1 is outside 0..64"},
      {"a south neighbour above 64", [](TestWorld& w) { w.maps[9].south = 65; }, nullptr,
       "map9.dat, value 2: south neighbour map 65 is outside 0..64"},
      {"a south neighbour below 0", [](TestWorld& w) { w.maps[1].south = -1; }, nullptr,
       "map1.dat, value 2: south neighbour map -1 is outside 0..64"},
      {"a west neighbour above 64", [](TestWorld& w) { w.maps[30].west = 65; }, nullptr,
       "map30.dat, value 3: west neighbour map 65 is outside 0..64"},
      {"a west neighbour below 0", [](TestWorld& w) { w.maps[2].west = -1; }, nullptr,
       "map2.dat, value 3: west neighbour map -1 is outside 0..64"},
      {"an enemy kind above 17", [](TestWorld& w) { w.maps[2].enemies[1] = 18; }, nullptr,
       "map2.dat, value 6: enemy kind 18 is outside 0..17"},
      {"a first enemy kind below 0", [](TestWorld& w) { w.maps[3].enemies[0] = -1; }, nullptr,
       "map3.dat, value 5: enemy kind -1 is outside 0..17"},
      {"a third enemy kind above 17", [](TestWorld& w) { w.maps[64].enemies[2] = 18; }, nullptr,
       "map64.dat, value 7: enemy kind 18 is outside 0..17"},
      {"a tile above 133", [](TestWorld& w) { w.maps[5].tiles[1][0] = 134; }, nullptr,
       "map5.dat, value 8: cell (tile + 100) 234 is outside 100..233"},
      {"a tile below 0", [](TestWorld& w) { w.maps[64].tiles[14][14] = -1; }, nullptr,
       "map64.dat, value 217: cell (tile + 100) 99 is outside 100..233"},
      {"a name that is not Shift-JIS", nullptr, [](TestWorld& w) { w.writeFile("enem3.dat", "\"\x81\",1,1,1,1,1,\"y\",1"); },
       "enem3.dat, value 1: the text is not valid Shift-JIS (code page 932)"},
      {"a short saved game", nullptr, [](TestWorld& w) { w.writeFile("save.dat", "1,2,3"); },
       "save.dat: the file ends after 3 values; value 4 is missing"},
      {"a saved place off the maps", [](TestWorld& w) { w.save = {5, 5, 5, 5, 5, 66, 1, 1}, w.save.resize(98); },
       nullptr, "save.dat, value 6: map 66 is outside 0..64"},
      {"a saved map below 0", [](TestWorld& w) { w.saveAt(-1, 1, 1); }, nullptr,
       "save.dat, value 6: map -1 is outside 0..64"},
      {"a saved column 0", [](TestWorld& w) { w.saveAt(3, 0, 1); }, nullptr,
       "save.dat, value 7: column 0 is outside 1..15"},
      {"a saved column 16", [](TestWorld& w) { w.saveAt(3, 16, 1); }, nullptr,
       "save.dat, value 7: column 16 is outside 1..15"},
      {"a saved row 0", [](TestWorld& w) { w.saveAt(3, 1, 0); }, nullptr,
       "save.dat, value 8: row 0 is outside 1..14"},
      {"a saved row 15", [](TestWorld& w) { w.saveAt(3, 1, 15); }, nullptr,
       "save.dat, value 8: row 15 is outside 1..14"},
      // Only hit points of 0 mean that there is no saved game, whose other values are never used.
      {"hit points below 0", [](TestWorld& w) { w.saveAt(66, 1, 1, -1); }, nullptr,
       "save.dat, value 1: hit points -1 is outside 0..32767"},
      // The saved game holds only what play can make: each value inside its range.
      {"a maximum of 0 hit points", [](TestWorld& w) { w.saveAt(3, 1, 1, 0), w.save[1] = 0, w.save[0] = 1; }, nullptr,
       "save.dat, value 2: maximum hit points 0 is outside 1..32767"},
      {"hit points above their maximum", [](TestWorld& w) { w.saveAt(3, 1, 1, 29); }, nullptr,
       "save.dat, value 2: maximum hit points 28 is below the hit points 29 of value 1"},
      {"an attack below 0", [](TestWorld& w) { w.saveAt(3, 1, 1), w.save[2] = -1; }, nullptr,
       "save.dat, value 3: attack -1 is outside 0..32767"},
      {"a speed below 0", [](TestWorld& w) { w.saveAt(3, 1, 1), w.save[3] = -1; }, nullptr,
       "save.dat, value 4: speed -1 is outside 0..32767"},
      {"coins below 0", [](TestWorld& w) { w.saveAt(3, 1, 1), w.save[4] = -1; }, nullptr,
       "save.dat, value 5: coins -1 is outside 0..32767"},
      {"battles won below 0", [](TestWorld& w) { w.saveAt(3, 1, 1), w.save[8] = -1; }, nullptr,
       "save.dat, value 9: battles won -1 is outside 0..32767"},
      {"a count of bombs of kind 1 below 0", [](TestWorld& w) { w.saveAt(3, 1, 1), w.save[9] = -1; }, nullptr,
       "save.dat, value 10: bombs of kind 1: -1 is outside 0..32767"},
      {"a count of bombs of kind 9 below 0", [](TestWorld& w) { w.saveAt(3, 1, 1), w.save[17] = -2; }, nullptr,
       "save.dat, value 18: bombs of kind 9: -2 is outside 0..32767"},
      // The story flags that play sets hold the values it sets: 0 or 1, and up to 2 for the
      // screw (60) and the forest (62).
      {"a found item's flag 2", [](TestWorld& w) { w.saveAt(3, 1, 1), w.save[18] = 2; }, nullptr,
       "save.dat, value 19: story flag 1: 2 is outside 0..1"},
      {"a found item's flag below 0", [](TestWorld& w) { w.saveAt(3, 1, 1), w.save[57] = -1; }, nullptr,
       "save.dat, value 58: story flag 40: -1 is outside 0..1"},
      {"a screw flag 3", [](TestWorld& w) { w.saveAt(3, 1, 1), w.save[17 + 60] = 3; }, nullptr,
       "save.dat, value 78: story flag 60: 3 is outside 0..2"},
      {"a forest flag below 0", [](TestWorld& w) { w.saveAt(3, 1, 1), w.save[17 + 62] = -1; }, nullptr,
       "save.dat, value 80: story flag 62: -1 is outside 0..2"},
      {"an overheard talk's flag 2", [](TestWorld& w) { w.saveAt(3, 1, 1), w.save[17 + 69] = 2; }, nullptr,
       "save.dat, value 87: story flag 69: 2 is outside 0..1"},
      {"a book's flag 2", [](TestWorld& w) { w.saveAt(3, 1, 1), w.save[17 + 72] = 2; }, nullptr,
       "save.dat, value 90: story flag 72: 2 is outside 0..1"},
      {"dad's joining flag 2", [](TestWorld& w) { w.saveAt(3, 1, 1), w.save[17 + 80] = 2; }, nullptr,
       "save.dat, value 98: story flag 80: 2 is outside 0..1"},
      // What a reader cannot take apart is named where it is.
      {"an empty last value on line 1 of the saved game", nullptr,
       [](TestWorld& w) {
         // The first line of save.dat is replaced by eight values and a trailing comma, so the
         // ninth value is empty where a number was expected.
         std::string t = w.readFile("save.dat");
         w.writeFile("save.dat", t.replace(0, t.find("\r\n"), "0,28,21,17,20,0,11,9,"));
       },
       "save.dat, value 9: the value is empty: line 1 ends with a comma, and the file ends after 97 values"},
      {"an enemy's name without its closing quote", nullptr,
       [](TestWorld& w) {
         // The first quote followed by a comma closes the first quoted value, the enemy's name.
         // Erasing it leaves that name's text running on to the next quote.
         std::string t = w.readFile("enem3.dat");
         w.writeFile("enem3.dat", t.erase(t.find("\","), 1));
       },
       "enem3.dat, value 1: the quoted text \"テキ3\" has no closing quote; the next quote opens a later value"},
      // mapdata.dat: every record inside the tile sheet, each tile open (0) or blocked (1).
      {"a tile's blocked flag 2", [](TestWorld& w) { w.tiles[5][0] = 2; }, nullptr,
       "mapdata.dat, value 16: blocked flag 2 is outside 0..1"},
      {"a tile's blocked flag below 0", [](TestWorld& w) { w.tiles[133][0] = -1; }, nullptr,
       "mapdata.dat, value 400: blocked flag -1 is outside 0..1"},
      {"a tile right of the sheet", [](TestWorld& w) { w.tiles[6][1] = 14; }, nullptr,
       "mapdata.dat, value 20: tile sheet column 14 is outside 0..13"},
      {"a tile left of the sheet", [](TestWorld& w) { w.tiles[0][1] = -1; }, nullptr,
       "mapdata.dat, value 2: tile sheet column -1 is outside 0..13"},
      {"a tile below the sheet", [](TestWorld& w) { w.tiles[7][2] = 10; }, nullptr,
       "mapdata.dat, value 24: tile sheet row 10 is outside 0..9"},
      {"a tile above the sheet", [](TestWorld& w) { w.tiles[133][2] = -1; }, nullptr,
       "mapdata.dat, value 402: tile sheet row -1 is outside 0..9"},
      // A value too many in record 5 shifts the records after it: the first that leaves its
      // ranges, record 10's row (a column number), stops the start.
      {"a value too many in mapdata.dat", nullptr,
       [](TestWorld& w) {
         // Record 5 gains a fifth value, so every later record is read three values shifted. Value
         // 33, the third value of record 10 (10 * 3 + 3), is the first shifted value to leave its
         // range.
         std::string t = w.readFile("mapdata.dat");
         w.writeFile("mapdata.dat", t.replace(t.find("0,5,0\r\n"), 5, "0,5,5,0"));
       },
       "mapdata.dat, value 33: tile sheet row 10 is outside 0..9"},
      // The enemy files: values in which a battle works.
      {"an enemy of 0 hit points", [](TestWorld& w) { w.enemies[2].hp = 0; }, nullptr,
       "enem2.dat, value 2: hit points 0 is outside 1..32767"},
      {"an enemy's power below 0", [](TestWorld& w) { w.enemies[6].pow = -5; }, nullptr,
       "enem6.dat, value 3: power -5 is outside 0..32767"},
      {"an enemy of speed 0", [](TestWorld& w) { w.enemies[9].speed = 0; }, nullptr,
       "enem9.dat, value 4: speed 0 is outside 1..32767"},
      {"an enemy's bonus below 0", [](TestWorld& w) { w.enemies[17].bonus = -1; }, nullptr,
       "enem17.dat, value 5: bonus -1 is outside 0..32767"},
      {"an enemy's coins below 0", [](TestWorld& w) { w.enemies[0].coin = -1; }, nullptr,
       "enem0.dat, value 6: coins -1 is outside 0..32767"},
      {"an enemy's special power below 0", [](TestWorld& w) { w.enemies[11].specialPow = -1; }, nullptr,
       "enem11.dat, value 8: special power -1 is outside 0..32767"},
  };
  // A new fixture for each case keeps one case's spoiled files from reaching the next.
  for (const BadInput& c : cases) {
    GameFixture fx;
    if (c.spoil) c.spoil(fx.world);
    fx.world.write();
    if (c.after) c.after(fx.world);
    // Read before the run so the last check can show that a failed start leaves save.dat byte for
    // byte as it was.
    const std::string saveBefore = fx.world.readFile("save.dat");
    // Built directly rather than through a fixture helper, so the reading of the files happens
    // inside RunGame and its failure is what RunGame returns.
    fx.game = std::make_unique<Game>(fx.host, fx.world.folder(), 1);
    // The message must also reach stderr, so it is captured for the whole run and released right
    // after.
    testing::internal::CaptureStderr();
    const ProgramEnd::Reason reason = RunGame(*fx.game);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reason, ProgramEnd::Reason::StartupFailure) << c.what;
    // Exactly one box: a second would mean the start went on after the first error, and none would
    // mean it failed without telling the player.
    ASSERT_EQ(fx.host.boxes.size(), 1u) << c.what;
    EXPECT_NE(fx.host.boxes[0].text.find(c.message), std::string::npos) << c.what << ": " << fx.host.boxes[0].text;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.what << ": " << err;
    EXPECT_EQ(fx.world.readFile("save.dat"), saveBefore) << c.what;
    // shows counts how often the window was shown. Any nonzero count means the title appeared
    // despite the bad input.
    EXPECT_EQ(fx.host.shows, 0) << c.what << ": the title was shown";
  }
}

// Items 41..48 hold values outside every range that item.dat is checked against, yet the start
// must succeed and keep them as read.
TEST(BadInput, UnsearchedItemsAreNoErrorAndTilePicturesOffTheSheetDrawNothing) {
  GameFixture fx;
  // Odd i gets map 0 and even i gets -7, so item 42 reads map -7. Row 999 for every one of them is
  // checked on item 48.
  for (int i = 41; i <= 48; ++i) fx.world.items[size_t(i)] = {i % 2 ? 0 : -7, 0, 999, 0};
  // tiles[1][k] lands in field cell (k + 1, 1), so tile kinds 5, 6 and 7 fill cells 2..4 of row 1
  // and kind 1 fills cell 5.
  fx.world.maps[0].tiles[1][1] = 5;
  fx.world.maps[0].tiles[1][2] = 6;
  fx.world.maps[0].tiles[1][3] = 7;
  fx.world.maps[0].tiles[1][4] = 1;  // a tile on the sheet, for comparison
  Game& g = fx.startFrom(0);
  EXPECT_TRUE(fx.host.boxes.empty());
  ASSERT_TRUE(g.form.Timer1.Enabled());
  EXPECT_EQ(g.HiddenMap[42], -7);
  EXPECT_EQ(g.HiddenY[48], 999);
  // Three tile kinds whose pictures would lie right of, above and below the tile sheet: the
  // reader refuses such places, so they are set on the game.
  g.TileSx[5] = 14;
  // A negative row puts the picture above the sheet, and 32767 puts it far below it, the two ends
  // that a drawing clip has to handle.
  g.TileSy[6] = -1;
  g.TileSy[7] = 32767;
  // Redraws the field with the sheet places set above; the reader never sees them.
  MapWrite(g);
  // The field is drawn: those cells stay black, the tile on the sheet shows its picture.
  const plat::Surface& back = *g.dd.surface(0);
  const plat::Surface& sheet = *g.dd.surface(g.Surf[2]);
  auto cell = [&](int x, int y) {
    std::vector<uint32_t> px;
    // Copies the 32 x 32 block at the cell's pixel origin from surface 0, indexing rows by the
    // surface's width.
    for (int j = 0; j < 32; ++j)
      for (int i = 0; i < 32; ++i) px.push_back(back.pixels[size_t(CellY(y) + j) * back.width + size_t(CellX(x) + i)]);
    return px;
  };
  const std::vector<uint32_t> black(32 * 32, 0u);
  for (int x = 2; x <= 4; ++x) EXPECT_EQ(cell(x, 1), black) << x;
  // The expected picture of tile kind 1 is read from the sheet at column 32..63 and row 0..31.
  // Pixels equal to the sheet's colour key are expected as 0, the black field beneath them.
  std::vector<uint32_t> tile1;
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 32; ++i) {
      const uint32_t p = sheet.pixels[size_t(j) * sheet.width + size_t(32 + i)];
      tile1.push_back(p == sheet.colorKey ? 0u : p);
    }
  // Guards the comparison below: an all-black tile 1 would make the black cells and the drawn cell
  // look the same.
  EXPECT_NE(tile1, black);
  EXPECT_EQ(cell(5, 1), tile1);
}

// Every value set here lies exactly on an end of the range that the first test shows being refused
// one step further out. Map 0 and map 64 swap neighbours, and enemies 0 and 17 sit at their
// minimum and at 32767.
TEST(BadInput, TheEdgesOfEveryCheckedRangeAndTheValuesOfNoSavedGameAreNoError) {
  GameFixture fx;
  fx.world.items[1] = {0, 1, 1, 1};
  fx.world.items[40] = {64, 15, 14, 9};
  fx.world.warps[1] = {0, 1, 1};
  fx.world.warps[68] = {64, 15, 14};
  fx.world.maps[0] = {.north = 0, .south = 64, .west = 64, .east = 0, .enemies = {0, 17, 0}};
  fx.world.maps[64] = {.north = 64, .south = 0, .west = 0, .east = 64, .enemies = {17, 0, 17}};
  fx.world.maps[64].tiles[14][14] = 133;
  fx.world.tiles[0] = {0, 0, 0};
  fx.world.tiles[133] = {1, 13, 9};
  fx.world.enemies[0] = {"テキ0", 1, 0, 1, 0, 0, "テキ0の特別攻撃！", 0};
  fx.world.enemies[17] = {"テキ17", 32767, 32767, 32767, 32767, 32767, "テキ17の特別攻撃！", 32767};
  // Hit points 0: no saved game, whose other values are not looked at.
  fx.world.save.assign(98, -9);
  // Hit points 0 mark the saved game as absent, so the map 99, column -3 and row 40 set here, and
  // the -9 left everywhere else, must pass unchecked.
  fx.world.saveAt(99, -3, 40, 0);
  Game& g = fx.loadTitle();
  EXPECT_TRUE(fx.host.boxes.empty());
  // With no saved game the second title button is greyed.
  EXPECT_FALSE(g.form.Command1(1).enabled());
  EXPECT_EQ((std::vector<int>{g.HiddenMap[40], g.HiddenX[40], g.HiddenY[40], g.HiddenItem[40]}),
            (std::vector<int>{64, 15, 14, 9}));
  EXPECT_EQ((std::vector<int>{g.WarpMap[68], g.WarpX[68], g.WarpY[68]}), (std::vector<int>{64, 15, 14}));
  EXPECT_EQ((std::vector<int>{g.MapNorth[0], g.MapSouth[0], g.MapWest[0], g.MapEast[0], g.MapEnemy[0][1]}),
            (std::vector<int>{0, 64, 64, 0, 17}));
  // maps[64].tiles[14][14] is stored as MapTile[64][15][14], the column index shifted by one.
  EXPECT_EQ(g.MapTile[64][15][14], 133);
  EXPECT_EQ((std::vector<int>{g.TileBlock[133], g.TileSx[133], g.TileSy[133]}), (std::vector<int>{1, 13, 9}));
  EXPECT_EQ((std::vector<int>{g.TekiMaxHP[0], g.TekiPow[0], g.TekiSpeed[0], g.TekiBonus[0], g.TekiCoin[0],
                              g.TekiSpPow[0]}),
            (std::vector<int>{1, 0, 1, 0, 0, 0}));
  EXPECT_EQ(g.TekiSpeed[17], 32767);
  // The absent saved game's values are still loaded as they stand; only the checks are skipped.
  EXPECT_EQ((std::vector<int>{g.TosMaxHP, g.BombNum[9], g.IventFlag[1], g.IventFlag[80]}),
            (std::vector<int>{-9, -9, -9, -9}));

  // A saved game at the edges: hit points at their maximum of 1, the values that only grow at
  // 0 or at the top of 16 bits, each flag that play sets at its highest value, and the flags
  // it never sets (71 among them) at the ends of 16 bits.
  GameFixture continued;
  std::vector<int>& save = continued.world.save;
  // Eighteen values: hit points and maximum both 1, then attack, speed, coins, map 64, column 15,
  // row 14, battles won, and bombs of kinds 1..9 alternating between 0 and 32767.
  save = {1, 1, 0, 32767, 0, 64, 15, 14, 32767, 0, 32767, 0, 32767, 0, 32767, 0, 32767, 0};
  save.resize(98);
  // First every flag takes an end of 16 bits, odd flags -32768 and even flags 32767. The next
  // lines overwrite the flags that play sets. Flags 41 and 71 are left at -32768 and flag 70 at
  // 32767, as the last check expects.
  for (int flag = 1; flag <= 80; ++flag) save[size_t(17 + flag)] = flag % 2 ? -32768 : 32767;
  for (int flag = 1; flag <= 40; ++flag) save[size_t(17 + flag)] = 1;
  for (int flag : {69, 72, 73, 74, 75, 76, 77, 78, 79, 80}) save[size_t(17 + flag)] = 1;
  // The screw (60) and forest (62) flags at their highest value, 2; a 3 in either is refused in
  // the first test.
  save[17 + 60] = save[17 + 62] = 2;
  Game& h = continued.loadTitle();
  EXPECT_TRUE(continued.host.boxes.empty());
  EXPECT_TRUE(h.form.Command1(1).enabled());
  EXPECT_EQ((std::vector<int>{h.TosHP, h.TosMaxHP, h.TosPow, h.TosSpeed, h.TosCoin, h.MapNo, h.PosX, h.PosY,
                              h.SentouKaisu, h.BombNum[1], h.BombNum[2]}),
            (std::vector<int>{1, 1, 0, 32767, 0, 64, 15, 14, 32767, 0, 32767}));
  EXPECT_EQ((std::vector<int>{h.IventFlag[1], h.IventFlag[40], h.IventFlag[41], h.IventFlag[60], h.IventFlag[62],
                              h.IventFlag[69], h.IventFlag[70], h.IventFlag[71], h.IventFlag[80]}),
            (std::vector<int>{1, 1, -32768, 2, 2, 1, 32767, -32768, 1}));
}

// The readers take the values in order, whatever the line breaks are, so a file with one value to
// a line and a file on a single line both load the same.
TEST(BadInput, ValuesAreReadInAnyLayout) {
  GameFixture fx;
  fx.world.maps[10].tiles[1][0] = 0;
  fx.world.maps[10].tiles[14][14] = 133;
  fx.world.enemies[7] = {"ゾル, ベク", 301, 41, 27, 6, 95, "ゾルベクの特別攻撃！", 77};  // every value its own
  fx.world.write();
  // map10.dat with its 217 values one to a line; map11.dat all on one line.
  std::string oneEach, oneLine;
  // Every comma becomes CRLF. That includes the comma inside the quoted enemy name of enem7.dat,
  // which the readers must keep as text.
  for (char c : fx.world.readFile("map10.dat")) oneEach += c == ',' ? std::string("\r\n") : std::string(1, c);
  // CR is dropped and LF becomes a comma, so each line break turns into a value separator.
  for (char c : fx.world.readFile("map11.dat")) oneLine += (c == '\r' || c == '\n') ? std::string(c == '\n' ? "," : "") : std::string(1, c);
  fx.world.writeFile("map10.dat", oneEach);
  fx.world.writeFile("map11.dat", oneLine);
  fx.game = std::make_unique<Game>(fx.host, fx.world.folder(), 1);
  Game& g = *fx.game;
  // A close request one second in ends the run normally, so FormUnload shows that the start and
  // the title succeeded.
  fx.host.requestClose(fx.host.now() + 1);
  EXPECT_EQ(RunGame(g), ProgramEnd::Reason::FormUnload);
  EXPECT_TRUE(fx.host.boxes.empty());
  EXPECT_EQ(g.MapTile[10][1][1], 0);
  EXPECT_EQ(g.MapTile[10][15][14], 133);
  EXPECT_EQ(g.TekiName[7], "ゾル, ベク");
  EXPECT_EQ((std::vector<int>{g.TekiMaxHP[7], g.TekiPow[7], g.TekiSpeed[7], g.TekiBonus[7], g.TekiCoin[7],
                              g.TekiSpPow[7]}),
            (std::vector<int>{301, 41, 27, 6, 95, 77}));
  EXPECT_EQ(g.TekiSpMsg[7], "ゾルベクの特別攻撃！");
  EXPECT_EQ(g.TekiPic[0], 5);
  EXPECT_EQ(g.TekiPic[14], 19);
  EXPECT_EQ(g.TekiPic[15], 30);
  EXPECT_EQ(g.TekiPic[16], 31);
  EXPECT_EQ(g.TekiPic[17], 32);
}

}  // namespace
}  // namespace veldara
