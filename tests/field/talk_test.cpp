#include "field/talk.h"

#include <gtest/gtest.h>

#include "field/field_drawing.h"
#include "field/field_menu.h"
#include "field/field_mode.h"
#include "field_pixels.h"
#include "game_fixture.h"
#include "shell/input.h"
#include "shell/message_window.h"

namespace veldara {
namespace {

using test::GameFixture;

// What Space shows where nobody answers: the examine search of the heroine's own cell.
const std::vector<std::string> kNobody{"zuは足元を調べた", "・・・が、何も見つからなかった。"};

// An expected line: a speaker's name and 「 for a line of that speaker, "" for a line with no
// speaker, anything else for the exact line.
bool LineMatches(const std::string& expected, const std::string& line) {
  if (expected.empty()) return !line.empty() && line.find("「") == std::string::npos;
  if (expected.size() >= 3 && expected.substr(expected.size() - 3) == "「")
    return line.rfind(expected, 0) == 0 && line.substr(line.size() - 3) == "」";
  return line == expected;
}

::testing::AssertionResult LinesMatch(const std::vector<std::string>& expected, const std::vector<std::string>& lines) {
  bool ok = expected.size() == lines.size();
  for (size_t i = 0; ok && i < lines.size(); ++i) ok = LineMatches(expected[i], lines[i]);
  if (ok) return ::testing::AssertionSuccess();
  ::testing::AssertionResult r = ::testing::AssertionFailure();
  r << "shown:";
  for (const std::string& l : lines) r << "\n  " << l;
  return r;
}

class Talk : public ::testing::Test {
 protected:
  void SetUp() override { fx.world.writeSounds(); }
  Game& start() {
    Game& g = fx.startFrom(0);
    fx.confirmLines();
    g.EncountCnt = 30;  // no battle on the way
    return g;
  }
  // Stands her on map `map` left of (x, y), facing it, and presses Space in a field tick.
  void talkTo(Game& g, int map, int x, int y) {
    g.MapNo = int16_t(map);
    g.PosX = int16_t(x - 1);
    g.PosY = int16_t(y);
    g.LastMuki = 2;
    fx.lines.clear();
    fx.tapNow(Key::Space);
    Timer1_Timer(g);
  }
  void setFlags(Game& g, std::initializer_list<std::pair<int, int>> flags) {
    for (int16_t& f : g.IventFlag) f = 0;
    for (auto [n, v] : flags) g.IventFlag[n] = int16_t(v);
  }
  int soundsOf(Game& g, int n) {
    const auto& played = fx.host.headlessSound().played;
    return int(std::count(played.begin(), played.end(), g.SoundBuf[n]));
  }
  GameFixture fx;
};

TEST_F(Talk, EachRowAnswersOnItsCellWhileItsConditionHolds) {
  const std::string kNam = "なんと！「ナム」の本を見つけた！";
  const std::string kRock = "岩には小さな穴があいている";
  const std::string kOpened = "なんと！zuがネジをまわすと岩が動き出して通れるようになった！";
  struct Case {
    int map, x, y;
    std::initializer_list<std::pair<int, int>> flags;
    std::vector<std::string> lines;
    std::initializer_list<std::pair<int, int>> after;  // flags afterwards
  } cases[] = {
      {5, 6, 11, {}, {kNam}, {{BookNam, 1}}},                                           // row 3
      {5, 6, 11, {{BookNam, 1}}, kNobody, {{BookNam, 1}}},
      {5, 6, 11, {{BookNam, 5}}, kNobody, {{BookNam, 5}}},
      {30, 5, 8, {}, {"なんと！「ボムスチール」の本を見つけた！"}, {{BookBombSteal, 1}}},  // row 4
      {30, 5, 8, {{BookBombSteal, -1}}, kNobody, {{BookBombSteal, -1}}},
      {12, 13, 6, {}, {"なんと！「バブリコール」の本を見つけた！"}, {{BookBubbliCall, 1}}},  // row 5
      {12, 13, 6, {{BookBubbliCall, 1}}, kNobody, {}},
      {58, 8, 8, {}, {"なんと！「デストラクション」の本を見つけた！"}, {{BookDestruction, 1}}},  // row 6
      {58, 8, 8, {{BookDestruction, 1}}, kNobody, {}},
      {32, 5, 5, {}, {"ドライバ「"}, {}},  // row 7
      {32, 9, 3, {}, {"ニプト「"}, {}},    // row 8
      {14, 4, 5, {}, {""}, {}},            // row 9, the blocked road
      {27, 7, 8, {}, {""}, {}},            // row 15, the cellar
      {60, 11, 11, {}, {""}, {}},          // row 18, the rockfall
      // Rows 19 and 20 ask for flag 60 by equality.
      {18, 13, 8, {}, {kRock}, {{ScrewFlag, 0}}},
      {18, 13, 8, {{ScrewFlag, 1}}, {"dad「", "zu「", kOpened}, {{ScrewFlag, 2}}},
      {18, 13, 8, {{ScrewFlag, 2}}, kNobody, {{ScrewFlag, 2}}},
      {18, 13, 8, {{ScrewFlag, 3}}, kNobody, {{ScrewFlag, 3}}},
      {18, 13, 8, {{ScrewFlag, -1}}, kNobody, {{ScrewFlag, -1}}},
      // Cells of the table on other maps answer nothing.
      {33, 6, 11, {}, kNobody, {}},
      {19, 13, 8, {{ScrewFlag, 1}}, kNobody, {{ScrewFlag, 1}}},
  };
  Game& g = start();
  for (const Case& c : cases) {
    setFlags(g, c.flags);
    talkTo(g, c.map, c.x, c.y);
    const std::string where = "map " + std::to_string(c.map) + " (" + std::to_string(c.x) + ", " +
                              std::to_string(c.y) + ")";
    EXPECT_TRUE(LinesMatch(c.lines, fx.lines)) << where;
    for (auto [n, v] : c.after) EXPECT_EQ(g.IventFlag[n], v) << where << ", flag " << n;
    EXPECT_TRUE(g.form.Timer1.Enabled()) << where;
    EXPECT_FALSE(g.form.Ap(1).visible()) << where;
  }
}

TEST_F(Talk, TheDugHoleManTellsMoreByFlags80And75AndGivesTheTwoBooksOnce) {
  const std::vector<std::string> tale{""}, destroyed{"", ""};
  const std::string books = "「レベルアップ」の本と「タイムストップ」の本をもらった！";
  struct Case {
    int raid, levelUp;
    std::vector<std::string> lines;
    int levelUpAfter, timeStopAfter;
  } cases[] = {
      {0, 0, {"", "", books}, 1, 1},
      {1, 0, {"", "", "", books}, 1, 1},
      {0, 1, {""}, 1, 0},
      {1, 1, {"", ""}, 1, 0},
      {2, 0, {"", "", books}, 1, 1},  // only 1 means dad travels along
      {0, 4, {""}, 4, 0},             // only 0 means the books are still his
  };
  Game& g = start();
  for (const Case& c : cases) {
    setFlags(g, {{RaidJoined, c.raid}, {BookLevelUp, c.levelUp}});
    talkTo(g, 2, 11, 7);
    EXPECT_TRUE(LinesMatch(c.lines, fx.lines)) << c.raid << "," << c.levelUp;
    EXPECT_EQ(g.IventFlag[BookLevelUp], c.levelUpAfter) << c.raid << "," << c.levelUp;
    EXPECT_EQ(g.IventFlag[BookTimeStop], c.timeStopAfter) << c.raid << "," << c.levelUp;
  }
  // Once given, the books are not given again.
  setFlags(g, {});
  talkTo(g, 2, 11, 7);
  talkTo(g, 2, 11, 7);
  EXPECT_TRUE(LinesMatch(tale, fx.lines));
}

TEST_F(Talk, EnesseTellsOfTheHiddenBookAndMovesFlag62OnlyFromZero) {
  Game& g = start();
  for (auto [before, after] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 2}, {9, 9}}) {
    setFlags(g, {{ForestFlag, before}});
    talkTo(g, 32, 6, 10);
    EXPECT_TRUE(LinesMatch({"エネッセ「"}, fx.lines)) << before;
    EXPECT_EQ(g.IventFlag[ForestFlag], after) << before;
  }
}

TEST_F(Talk, TheHealingSpotsShowTheirLineBeforeTheHitPointsChange) {
  Game& g = start();
  for (auto [map, x, y] : std::vector<std::array<int, 3>>{{40, 11, 9}, {60, 3, 7}})
    for (int hp : {5, 28}) {
      g.TosHP = int16_t(hp);
      g.TosMaxHP = 28;
      HPSousa(g);
      std::vector<std::string> whileShown;
      auto player = fx.host.onIdle;
      fx.host.onIdle = [&](plat::HeadlessHost& h) {
        if (g.form.Label1().visible()) whileShown = {std::to_string(g.TosHP), g.form.Stata(0).text()};
        player(h);
      };
      fx.host.headlessSound().played.clear();
      talkTo(g, map, x, y);
      fx.host.onIdle = player;
      EXPECT_EQ(fx.lines, std::vector<std::string>{"zuの体力が回復した！"}) << map;
      EXPECT_EQ(whileShown, (std::vector<std::string>{std::to_string(hp), std::to_string(hp)})) << map;
      EXPECT_EQ(g.TosHP, 28) << map;
      EXPECT_EQ(g.form.Stata(0).text(), "28") << map;
      // The heal's sound, then the confirm's.
      EXPECT_EQ(fx.host.headlessSound().played, (std::vector<int32_t>{g.SoundBuf[7], g.SoundBuf[1]})) << map;
    }
}

TEST_F(Talk, TheOpenedRockShowsWhenTheFieldComesBack) {
  Game& g = start();
  g.IventFlag[ScrewFlag] = 1;
  talkTo(g, 18, 13, 8);
  EXPECT_EQ(g.IventFlag[ScrewFlag], 2);
  EXPECT_EQ(g.MapTile[18][13][8], 44);
  EXPECT_TRUE(test::TileShownAt(g, *g.dd.surface(0), 18, 13, 8));
  EXPECT_TRUE(test::HeroineShownAt(g, *g.dd.surface(0), CellX(12), CellY(8), 2));
}

// A saved game written elsewhere may hold a value of flag 60 the game never sets; the rock's
// rows then never answer, so the rock must not stay closed behind her.
TEST_F(Talk, ASavedGameWithAnUnknownScrewValueDoesNotShutHerBeyondTheRock) {
  fx.world.saveAt(18, 14, 8);  // east of the rock
  fx.world.save[17 + ScrewFlag] = 5;
  Game& g = fx.startFrom(1);
  fx.confirmLines();
  g.EncountCnt = 30;
  g.LastMuki = 4;
  fx.tapNow(Key::Space);
  Timer1_Timer(g);
  EXPECT_EQ(fx.lines, kNobody);
  fx.tapNow(Key::Left);
  Timer1_Timer(g);
  EXPECT_EQ((std::array<int, 3>{g.MapNo, g.PosX, g.PosY}), (std::array<int, 3>{18, 13, 8}));
  EXPECT_EQ(g.IventFlag[ScrewFlag], 5);
}

TEST_F(Talk, FacingTheMapEdgeOrAwayFromSomeoneAnswersNothing) {
  Game& g = start();
  struct Case {
    int map, x, y, facing;
  } cases[] = {
      {32, 1, 5, 4},    // the cell beyond column 1
      {32, 6, 14, 3},   // beyond row 14
      {32, 15, 3, 2},   // beyond column 15
      {32, 9, 1, 1},    // beyond row 1
      {32, 5, 10, 1},   // エネッセ stands to her right, she faces up
      {32, 6, 9, 1},    // above エネッセ, facing away from him
  };
  for (const Case& c : cases) {
    g.MapNo = int16_t(c.map);
    g.PosX = int16_t(c.x);
    g.PosY = int16_t(c.y);
    g.LastMuki = int16_t(c.facing);
    fx.lines.clear();
    fx.tapNow(Key::Space);
    Timer1_Timer(g);
    EXPECT_EQ(fx.lines, kNobody) << c.x << "," << c.y << " facing " << c.facing;
  }
}

// The five bosses, each in a fresh game: the scene's speakers in order, then the battle.
TEST_F(Talk, EachBossRowPlaysItsSceneAndStartsTheBattleAgainstItsKind) {
  const std::string dad = "dad「", zu = "zu「", doll = "謎の人形「", zolbek = "ゾルベク「";
  struct Case {
    int map, x, y, kind;
    std::vector<std::string> speakers;
  } cases[] = {
      {26, 8, 10, 7, {"奥にいる男「", zu, zolbek, zu, zolbek, zu, "dad？「", zu, zolbek, "dad？「"}},
      {40, 7, 3, 10, {doll, dad, doll, zu, doll, dad, doll, dad, zu}},
      {55, 12, 6, 8, {"男「"}},
      {52, 8, 5, 11, {doll, dad, doll, zu, dad, zu, dad}},
      {62, 8, 3, 9, {zolbek, dad, zolbek, dad, zolbek, dad, zu, dad, zolbek}},
  };
  for (const Case& c : cases) {
    GameFixture boss;
    boss.world.writeSounds();
    Game& g = boss.startFrom(0);
    boss.confirmLines();
    g.IventFlag[RaidJoined] = 1;
    g.MapNo = int16_t(c.map);
    g.PosX = int16_t(c.x - 1);
    g.PosY = int16_t(c.y);
    g.LastMuki = 2;
    boss.tapNow(Key::Space);
    Timer1_Timer(g);
    EXPECT_TRUE(LinesMatch(c.speakers, boss.lines)) << "boss " << c.kind;
    EXPECT_EQ(g.TekiNo, c.kind);
    EXPECT_EQ(g.BossSen, 1) << c.kind;
    EXPECT_TRUE(g.form.Timer2.Enabled()) << c.kind;
    EXPECT_FALSE(g.form.Timer1.Enabled()) << c.kind;  // the tick ended without the field
    EXPECT_EQ(g.form.Text1().text(), "テキ" + std::to_string(c.kind) + "との対決だ！");
  }
}

TEST_F(Talk, TheBeatenManOfTheBaseOnlyLiesThere) {
  Game& g = start();
  for (int beaten : {1, -3}) {
    g.IventFlag[BookRecover] = int16_t(beaten);
    g.TekiNo = 0;
    talkTo(g, 55, 12, 6);
    EXPECT_EQ(fx.lines, std::vector<std::string>{"男は気を失っている。"});
    EXPECT_EQ(g.TekiNo, 8);
    EXPECT_EQ(g.BossSen, 0);
    EXPECT_FALSE(g.form.Timer2.Enabled());
    EXPECT_TRUE(g.form.Timer1.Enabled());
  }
}

TEST_F(Talk, TheMenusTalkAtABossLeavesTheFieldForTheBattle) {
  Game& g = start();
  g.IventFlag[RaidJoined] = 1;
  g.MapNo = 62;
  g.PosX = 8;
  g.PosY = 4;
  g.LastMuki = 1;
  fx.host.keys().press(Key::Esc);  // held into the tick, let go while the menu waits for it
  fx.host.keyUp(Key::Esc, fx.host.now() + 0.05);
  Timer1_Timer(g);
  ASSERT_TRUE(g.form.Timer5.Enabled());
  ASSERT_EQ(g.MenuCursor, kMenuTalkCursor);
  fx.tapNow(Key::Space);
  Timer5_Timer(g);
  EXPECT_EQ(fx.lines.size(), 9u);
  EXPECT_EQ(g.BossSen, 1);
  EXPECT_TRUE(g.form.Timer2.Enabled());
  EXPECT_FALSE(g.form.Timer1.Enabled());
  EXPECT_FALSE(g.form.Timer5.Enabled());
}

}  // namespace
}  // namespace veldara
