#include <gtest/gtest.h>

#include <functional>

#include "field/field_drawing.h"
#include "game_fixture.h"
#include "shell/run.h"

namespace veldara {
namespace {

using test::GameFixture;
using test::TestWorld;

struct BadInput {
  const char* what;
  std::function<void(TestWorld&)> spoil;  // applied to the world before the files are written
  std::function<void(TestWorld&)> after;  // applied to the written files
  const char* message;
};

TEST(BadInput, EndsTheStartBeforeTheTitleNamingTheFileAndTheValue) {
  const BadInput cases[] = {
      {"a missing file", nullptr, [](TestWorld& w) { std::filesystem::remove(w.folder() / "map10.dat"); },
       "map10.dat: the file is missing or cannot be opened"},
      {"a short file", nullptr, [](TestWorld& w) { w.writeFile("warp.dat", "1,2,3\r\n"); },
       "warp.dat: the file ends after 3 values; value 4 is missing"},
      {"a number too large", [](TestWorld& w) { w.enemies[4].hp = 0; },
       [](TestWorld& w) { w.writeFile("enem4.dat", "\"x\",40000,1,1,1,1,\"y\",1"); },
       "enem4.dat, value 2: 40000 does not fit a 16-bit number (-32768..32767)"},
      {"a map above 64", [](TestWorld& w) { w.items[1][0] = 65; }, nullptr,
       "item.dat, value 1: map 65 is outside 0..64"},
      {"a column outside the map", [](TestWorld& w) { w.items[2][1] = 16; }, nullptr,
       "item.dat, value 6: column 16 is outside 1..15"},
      {"a bomb kind outside 1..9", [](TestWorld& w) { w.items[1][3] = 10; }, nullptr,
       "item.dat, value 4: bomb kind 10 is outside 1..9"},
      {"a warp partner off the maps", [](TestWorld& w) { w.warps[68][2] = 15; }, nullptr,
       "warp.dat, value 204: row 15 is outside 1..14"},
      {"a neighbour above 64", [](TestWorld& w) { w.maps[7].east = 70; }, nullptr,
       "map7.dat, value 4: east neighbour map 70 is outside 0..64"},
      {"an enemy kind above 17", [](TestWorld& w) { w.maps[2].enemies[1] = 18; }, nullptr,
       "map2.dat, value 6: enemy kind 18 is outside 0..17"},
      {"a tile above 133", [](TestWorld& w) { w.maps[5].tiles[1][0] = 134; }, nullptr,
       "map5.dat, value 8: cell (tile + 100) 234 is outside 100..233"},
      {"a name that is not Shift-JIS", nullptr, [](TestWorld& w) { w.writeFile("enem3.dat", "\"\x81\",1,1,1,1,1,\"y\",1"); },
       "enem3.dat, value 1: the text is not valid Shift-JIS (code page 932)"},
      {"a short saved game", nullptr, [](TestWorld& w) { w.writeFile("save.dat", "1,2,3"); },
       "save.dat: the file ends after 3 values; value 4 is missing"},
      {"a saved place off the maps", [](TestWorld& w) { w.save = {5, 5, 5, 5, 5, 66, 1, 1}, w.save.resize(98); },
       nullptr, "save.dat, value 6: map 66 is outside 0..64"},
  };
  for (const BadInput& c : cases) {
    GameFixture fx;
    if (c.spoil) c.spoil(fx.world);
    fx.world.write();
    if (c.after) c.after(fx.world);
    const std::string saveBefore = fx.world.readFile("save.dat");
    fx.game = std::make_unique<Game>(fx.host, fx.world.folder(), 1);
    testing::internal::CaptureStderr();
    const ProgramEnd::Reason reason = RunGame(*fx.game);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reason, ProgramEnd::Reason::StartupFailure) << c.what;
    ASSERT_EQ(fx.host.boxes.size(), 1u) << c.what;
    EXPECT_NE(fx.host.boxes[0].text.find(c.message), std::string::npos) << c.what << ": " << fx.host.boxes[0].text;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.what << ": " << err;
    EXPECT_EQ(fx.world.readFile("save.dat"), saveBefore) << c.what;
    EXPECT_EQ(fx.host.shows, 0) << c.what << ": the title was shown";
  }
}

TEST(BadInput, UnsearchedItemsAndTilePicturesOffTheSheetAreNoError) {
  GameFixture fx;
  for (int i = 41; i <= 48; ++i) fx.world.items[size_t(i)] = {i % 2 ? 0 : -7, 0, 999, 0};
  // Three tile kinds whose pictures would lie right of, above and below the tile sheet.
  fx.world.tiles[5] = {0, 14, 0};
  fx.world.tiles[6] = {0, 3, -1};
  fx.world.tiles[7] = {0, 0, 32767};
  fx.world.maps[0].tiles[1][1] = 5;
  fx.world.maps[0].tiles[1][2] = 6;
  fx.world.maps[0].tiles[1][3] = 7;
  fx.world.maps[0].tiles[1][4] = 1;  // a tile on the sheet, for comparison
  Game& g = fx.startFrom(0);
  EXPECT_TRUE(fx.host.boxes.empty());
  ASSERT_TRUE(g.form.Timer1.Enabled());
  EXPECT_EQ(g.HiddenMap[42], -7);
  EXPECT_EQ(g.HiddenY[48], 999);
  // The field is drawn: those cells stay black, the tile on the sheet shows its picture.
  const plat::Surface& back = *g.dd.surface(0);
  const plat::Surface& sheet = *g.dd.surface(g.Surf[2]);
  auto cell = [&](int x, int y) {
    std::vector<uint32_t> px;
    for (int j = 0; j < 32; ++j)
      for (int i = 0; i < 32; ++i) px.push_back(back.pixels[size_t(CellY(y) + j) * back.width + size_t(CellX(x) + i)]);
    return px;
  };
  const std::vector<uint32_t> black(32 * 32, 0u);
  for (int x = 2; x <= 4; ++x) EXPECT_EQ(cell(x, 1), black) << x;
  std::vector<uint32_t> tile1;
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 32; ++i) {
      const uint32_t p = sheet.pixels[size_t(j) * sheet.width + size_t(32 + i)];
      tile1.push_back(p == sheet.colorKey ? 0u : p);
    }
  EXPECT_NE(tile1, black);
  EXPECT_EQ(cell(5, 1), tile1);
}

TEST(BadInput, ValuesAreReadInAnyLayout) {
  GameFixture fx;
  fx.world.maps[10].tiles[1][0] = 0;
  fx.world.maps[10].tiles[14][14] = 133;
  fx.world.enemies[7].name = "ゾル, ベク";
  fx.world.write();
  // map10.dat with its 217 values one to a line; map11.dat all on one line.
  std::string oneEach, oneLine;
  for (char c : fx.world.readFile("map10.dat")) oneEach += c == ',' ? std::string("\r\n") : std::string(1, c);
  for (char c : fx.world.readFile("map11.dat")) oneLine += (c == '\r' || c == '\n') ? std::string(c == '\n' ? "," : "") : std::string(1, c);
  fx.world.writeFile("map10.dat", oneEach);
  fx.world.writeFile("map11.dat", oneLine);
  fx.game = std::make_unique<Game>(fx.host, fx.world.folder(), 1);
  Game& g = *fx.game;
  fx.host.requestClose(fx.host.now() + 1);
  EXPECT_EQ(RunGame(g), ProgramEnd::Reason::FormUnload);
  EXPECT_TRUE(fx.host.boxes.empty());
  EXPECT_EQ(g.MapTile[10][1][1], 0);
  EXPECT_EQ(g.MapTile[10][15][14], 133);
  EXPECT_EQ(g.TekiName[7], "ゾル, ベク");
  EXPECT_EQ(g.TekiPic[14], 19);
  EXPECT_EQ(g.TekiPic[15], 30);
  EXPECT_EQ(g.TekiPic[17], 32);
}

}  // namespace
}  // namespace veldara
