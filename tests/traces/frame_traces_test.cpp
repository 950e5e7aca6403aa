// Golden frame traces: a few sessions played on the shipped world, from the title click to
// the end, whose every shown picture (the drawing with the window's controls in front, as the
// player sees it) must hash as the stored trace in tests/traces/golden/ says.
//
// The player confirms every message line that waits, so a new game plays through whatever
// story comes before the field. A deliberate change of a picture, a map, a scene or the
// drawing changes the traces. Update them with
//     cmake --build build --target update-frame-traces
// and look at the changed lines with `git diff tests/traces/golden` before committing them.
// On a difference the test writes the first differing frame and the frame before it as PNG
// files into build/frame-traces/ and names them; with VELDARA_TRACE_FRAMES=<folder> it writes
// every frame of every session there (run it on the commit before to see the expected ones).
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "battle/battle_rules.h"
#include "battle/command_animation.h"
#include "battle_player.h"
#include "form/line_breaks.h"
#include "form/text_renderer.h"
#include "frame_trace.h"
#include "program/run.h"
#include "program/startup.h"
#include "session_player.h"
#include "shell/save_file.h"
#include "shell/vb_dsound.h"
#include "shipped_world.h"

namespace veldara {
namespace {

using plat::Key;
using test::Close;
using test::Hold;
using test::SessionStep;
using test::Tap;

namespace fs = std::filesystem;

// The font file, the text renderer and the line breaking rules the frames are drawn with:
// text pixels depend on them.
std::string MadeWith() {
  plat::TextRenderer text;
  int major = 0, minor = 0, patch = 0;
  TTF_GetFreeTypeVersion(&major, &minor, &patch);
  const SDL_version* ttf = TTF_Linked_Version();
  std::ifstream font(text.fontPath(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(font)), std::istreambuf_iterator<char>());
  plat::Surface asPixels(int(bytes.size() / 4), 1);
  for (size_t i = 0; i + 3 < bytes.size(); i += 4)
    asPixels.pixels[i / 4] = uint32_t(uint8_t(bytes[i])) | uint32_t(uint8_t(bytes[i + 1])) << 8 |
                             uint32_t(uint8_t(bytes[i + 2])) << 16 | uint32_t(uint8_t(bytes[i + 3])) << 24;
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(test::FrameHash(asPixels)));
  return fs::path(text.fontPath()).filename().string() + " (" + std::to_string(bytes.size()) + " bytes, hash " +
         hash + "), FreeType " + std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch) +
         ", SDL_ttf " + std::to_string(ttf->major) + "." + std::to_string(ttf->minor) + "." +
         std::to_string(ttf->patch) + ", " + plat::LineBreakRulesVersion();
}

// A new game's opening story has 28 lines that wait for a confirm.
constexpr size_t kOpeningLines = 28;

// A saved game of a new game's values at `map` (x, y).
std::string SaveAt(int map, int x, int y) {
  GameState s;
  s.TosHP = s.TosMaxHP = 28;
  s.TosPow = 21;
  s.TosSpeed = 17;
  s.TosCoin = 20;
  s.MapNo = int16_t(map);
  s.PosX = int16_t(x);
  s.PosY = int16_t(y);
  return SaveFileText(s);
}

class FrameTraces : public ::testing::Test {
 protected:
  // FreeType takes settings from the environment that change how text is drawn.
  static void SetUpTestSuite() { unsetenv("FREETYPE_PROPERTIES"); }

  // Seed 4 draws 29 as the first battle counter, more than any session walks.
  static constexpr uint32_t kSeed = 4;
  static constexpr uint32_t kBattleSeed = 9;

  // Makes a game with `seed`, lets `drive` run it while every picture shown from the title
  // click on is recorded, and checks the frames against the stored trace of `session` (or
  // stores them, when updating).
  void trace(const std::string& session, uint32_t seed, const std::function<void(Game&)>& drive) {
    const fs::path file = fs::path(TRACE_DIR) / (session + ".trace");
    const bool update = std::getenv("VELDARA_UPDATE_TRACES") != nullptr;
    std::optional<fs::path> dumpAll;
    if (const char* d = std::getenv("VELDARA_TRACE_FRAMES")) {
      dumpAll = d;
      fs::create_directories(*dumpAll);
    }
    test::FrameRecorder recorder(session, update ? std::nullopt : test::ReadTrace(file), TRACE_OUT, dumpAll);

    host.composePictures = true;
    host.timeLimit = host.now() + 600;
    game = std::make_unique<Game>(host, world.folder(), seed);
    Game& g = *game;
    // Recording starts with the click, when the title buttons go.
    double first = -1;
    host.onShow = [&](const plat::Surface& picture, bool present) {
      if (g.form.Command1(0).visible()) return;
      if (first < 0) first = host.now();
      recorder.shown(picture, present, std::llround((host.now() - first) * 1e6), doing());
    };
    drive(g);
    host.onShow = nullptr;  // it looks at this call's recorder

    if (update) {
      test::Trace t = recorder.actual();
      t.madeWith = MadeWith();
      test::WriteTrace(file, session, t);
      std::printf("%s: %zu frames written to %s\n", session.c_str(), t.frames.size(), file.string().c_str());
      return;
    }
    const std::string verdict = recorder.verdict(MadeWith());
    if (!verdict.empty())
      ADD_FAILURE() << verdict << "When the change is meant: cmake --build build --target update-frame-traces";
  }

  // Clicks title button `button` and plays `steps` to the program's end, traced as `session`.
  void play(const std::string& session, int button, std::vector<SessionStep> steps,
            ProgramEnd::Reason end = ProgramEnd::Reason::FormUnload) {
    trace(session, kSeed, [&](Game& g) {
      player = std::make_unique<test::SessionPlayer>(host, g, std::move(steps));
      clickTitleButton(button);
      try {
        EXPECT_EQ(RunGame(g), end);
      } catch (const plat::HeadlessStall& stall) {
        FAIL() << session << ": " << stall.what() << " (the player was to " << player->doing() << ")";
      }
      EXPECT_TRUE(player->done()) << "the session ended while the player was to " << player->doing();
    });
  }

  void clickTitleButton(int button) { host.click(184 + 120, (button == 0 ? 168 : 256) + 16, host.now() + 0.5); }

  // What the session does now, for the trace's reader.
  std::string doing() const {
    if (!stage.empty()) return stage;
    if (battler) return battler->doing();
    return player ? player->doing() : "";
  }

  test::ShippedWorld world;
  plat::HeadlessHost host;
  std::unique_ptr<Game> game;
  std::unique_ptr<test::SessionPlayer> player;
  std::unique_ptr<test::BattlePlayer> battler;
  std::string stage;  // set by a session that plays no steps
};

TEST_F(FrameTraces, ANewGamesFirstWalkNorthAndEastAcrossTwoMapEdges) {
  play("first-walk",
       0,
       {
           Hold("walk up onto the road", {Key::Up}, [](Game& g) { return g.PosY == 7; }),
           Hold("walk left to the path north", {Key::Left}, [](Game& g) { return g.PosX == 9; }),
           Hold("walk up off the town entrance's north edge", {Key::Up}, [](Game& g) { return g.MapNo == 1; }),
           Hold("walk up to the crossroads", {Key::Up}, [](Game& g) { return g.PosY == 7; }),
           Hold("walk right off the crossroads' east edge", {Key::Right}, [](Game& g) { return g.MapNo == 4; }),
           Close(),
       });
  EXPECT_EQ((std::vector<int>{game->MapNo, game->PosX, game->PosY}), (std::vector<int>{4, 1, 7}));
  EXPECT_EQ(game->EncountCnt, 29 - 23);  // 23 steps, no battle
}

TEST_F(FrameTraces, AContinuedGameWarpsThroughTheCaveAndBack) {
  world.writeSave(SaveAt(8, 3, 5));  // the west woods, below the cave to the north-west hills
  play("warp",
       1,
       {
           Hold("step up into the cave", {Key::Up}, [](Game& g) { return g.MapNo == 9; }),
           Hold("step down off the arrival cell", {Key::Down}, [](Game& g) { return g.PosY == 6; }),
           Hold("step back up into the cave", {Key::Up}, [](Game& g) { return g.MapNo == 8; }),
           Close(),
       });
  EXPECT_EQ((std::vector<int>{game->MapNo, game->PosX, game->PosY}), (std::vector<int>{8, 3, 4}));
  const auto& played = host.headlessSound().played;
  EXPECT_EQ(std::count(played.begin(), played.end(), SoundBuffer(*game, Sound::Warp)), 2);  // two warps
}

TEST_F(FrameTraces, TheTownARumourAndAPurchase) {
  play("town",
       0,
       {
           Hold("step up off the gate", {Key::Up}, [](Game& g) { return g.PosY == 8; }),
           Hold("step back onto the gate", {Key::Down}, [](Game& g) { return g.form.Ap(3).visible(); }),
           Tap("cursor down to the rumours", Key::Down),
           Tap("hear a rumour", Key::Space),
           Tap("cursor down to leaving", Key::Down),
           Tap("cursor down to the first bomb", Key::Down),
           Tap("buy it", Key::Space),
           Tap("cursor up to leaving", Key::Up),
           Tap("leave the town", Key::Space),
           Close(),
       });
  ASSERT_EQ(player->lines().size(), kOpeningLines + 2);
  EXPECT_EQ(player->lines()[kOpeningLines + 1], "zuはミニマムボムを買った。");
  EXPECT_EQ((std::vector<int>{game->TosCoin, game->BombNum[1]}), (std::vector<int>{10, 1}));
  EXPECT_TRUE(game->form.Timer1.Enabled());
}

TEST_F(FrameTraces, TheFieldMenuInventoryWalkingSpeedAboutAndSaveAndQuit) {
  auto menuOpen = [](Game& g) { return g.form.Ap(4).visible(); };
  play("field-menu",
       0,
       {
           Hold("open the menu with Esc", {Key::Esc}, menuOpen),
           Tap("cursor down to 調べる", Key::Down),
           Tap("cursor down to 所持品", Key::Down),
           Tap("show the inventory", Key::Space),
           Hold("open the menu with Enter", {Key::Enter}, menuOpen),
           Tap("cursor up to 記録／終了", Key::Up),
           Tap("cursor up to ＡＢＯＵＴ", Key::Up),
           Tap("cursor up to ウェイト調整", Key::Up),
           Tap("change the walking speed", Key::Space),
           Hold("walk up a step at speed 2", {Key::Up}, [](Game& g) { return g.PosY == 8; }),
           Hold("open the menu with Esc", {Key::Esc}, menuOpen),
           Tap("cursor up to 記録／終了", Key::Up),
           Tap("cursor up to ＡＢＯＵＴ", Key::Up),
           Tap("show the title and the credits", Key::Space),
           Hold("open the menu with Esc", {Key::Esc}, menuOpen),
           Tap("cursor up to 記録／終了", Key::Up),
           Tap("save and quit", Key::Space),
       },
       ProgramEnd::Reason::Endmae);
  // The opening story's lines, the inventory's five lines and the title line.
  EXPECT_EQ(player->lines().size(), kOpeningLines + 5 + 1);
  EXPECT_EQ(game->WaitType, 2);
  const std::string saved = world.readSave();
  EXPECT_EQ(saved.substr(0, saved.find('\r')), "28,28,21,17,20,0,11,8,0");
}

TEST_F(FrameTraces, ABattleMetOnTheRoadAndTheTenCommandAnimations) {
  // Seed 9 draws 10 as the first battle counter: the tenth step meets the battle.
  constexpr uint32_t kBattleOnTenthStep = 9;
  trace("battle-commands", kBattleOnTenthStep, [&](Game& g) {
    player = std::make_unique<test::SessionPlayer>(
        host, g,
        std::vector<SessionStep>{
            Hold("walk up onto the road", {Key::Up}, [](Game& g) { return g.PosY == 7; }),
            Hold("walk left along the road into a battle", {Key::Left},
                 [](Game& g) { return g.form.Timer2.Enabled(); }),
        });
    Form_Load(g);
    Command1_Click(g, 0);
    while (!g.form.Timer2.Enabled()) RunLoopPass(g);
    EXPECT_EQ((std::vector<int>{g.MapNo, g.PosX, g.PosY}), (std::vector<int>{0, 3, 7}));
    // Each fighting command's animation over the scene the battle opened, message window and all.
    for (int command = 0; command <= 9; ++command) {
      stage = "the animation of command " + std::to_string(command);
      CommandAnimation(g, command);
    }
  });
}

TEST_F(FrameTraces, TwoBattlesOnTheRoadOneWonWithTheDodgeGameAndOneRunFrom) {
  int dodges = 0;
  trace("battles", kBattleSeed, [&](Game& g) {
    // Along the town entrance's road (row 7) between columns 2 and 14.
    battler = std::make_unique<test::BattlePlayer>(host, g, std::vector<int>{kCmdAttack, kCmdEscape}, 7, 2, 14);
    host.onPresent = [&](const plat::Surface&) { dodges += g.form.Picture1(0).visible() || g.form.Picture1(1).visible(); };
    clickTitleButton(0);
    try {
      EXPECT_EQ(RunGame(g), ProgramEnd::Reason::FormUnload);
    } catch (const plat::HeadlessStall& stall) {
      FAIL() << "battles: " << stall.what() << " (the player was to " << battler->doing() << ")";
    }
    host.onPresent = nullptr;
  });
  EXPECT_TRUE(battler->done()) << "the session ended while the player was to " << battler->doing();
  EXPECT_EQ(battler->battles(), 2);
  EXPECT_EQ(game->SentouKaisu, 1);  // the first won, the second run from
  EXPECT_GT(dodges, 0);              // frames of the enemy's wind-up with the arrows shown
  EXPECT_TRUE(game->form.Timer1.Enabled());  // back in the field
}

// The recorder hashes a picture again only from its first row that changed: each picture of a
// series must still hash as it does alone, also when its size changes or only its last row does.
TEST(FrameHasher, HashesEachPictureOfASeriesAsItHashesAlone) {
  plat::Surface a(5, 4, 0x102030u);
  plat::Surface lastRow = a, firstRow = a, middle = a;
  lastRow.at(4, 3) = 1;
  firstRow.at(0, 0) = 2;
  middle.at(2, 1) = 3;
  const plat::Surface series[] = {a, a, lastRow, firstRow, middle, plat::Surface(4, 5, 0x102030u), plat::Surface(),
                                  a, plat::Surface(5, 4, 0x102031u)};
  test::FrameHasher hasher;
  for (size_t i = 0; i < std::size(series); ++i) EXPECT_EQ(hasher.hash(series[i]), test::FrameHash(series[i])) << i;
  // Pictures of one size that differ in one pixel hash apart.
  EXPECT_NE(test::FrameHash(a), test::FrameHash(lastRow));
  EXPECT_NE(test::FrameHash(a), test::FrameHash(plat::Surface(4, 5, 0x102030u)));
}

}  // namespace
}  // namespace veldara
