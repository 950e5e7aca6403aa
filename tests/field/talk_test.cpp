/*
 * Checks what Space does in a field tick when the heroine faces a cell: the talk table's rows,
 * found books, the man by the dug hole, the helper who tells of the hidden book, the healing
 * spots, the screw rock, the five boss scenes and the examine search kNobody when nothing answers.
 * talkTo places her left of the target facing right and runs one Timer1_Timer with Space tapped.
 * setFlags clears every flag before setting the case's own, so cases run in a row on one game
 * without influencing each other.
 */
#include "field/talk.h"

#include <gtest/gtest.h>

#include "field/field_drawing.h"
#include "field/field_menu.h"
#include "field/field_mode.h"
#include "field/story_map_changes.h"
#include "field_pixels.h"
#include "game_fixture.h"
#include "shell/input.h"
#include "shell/message_window.h"
#include "shell/vb_dsound.h"

namespace veldara {
namespace {

using test::GameFixture;

// What Space shows where nobody answers: the examine search of the heroine's own cell.
const std::vector<std::string> kNobody{"zuは足元を調べた", "・・・が、何も見つからなかった。"};

class Talk : public ::testing::Test {
 protected:
  void SetUp() override { fx.world.writeSounds(); }
  Game& start() {
    Game& g = fx.startFrom(0);
    fx.confirmLines();
    // With 30 the counter cannot run out during the few ticks a test takes, so no battle
    // interrupts a talk.
    g.EncountCnt = 30;  // no battle on the way
    return g;
  }
  // Stands her on map `map` left of (x, y), facing it, and presses Space in a field tick.
  void talkTo(Game& g, int map, int x, int y) {
    // x - 1 with LastMuki 2 puts her on the cell to the left facing right, so the faced cell is
    // exactly (x, y); lines are cleared so only this talk's lines are compared.
    g.MapNo = int16_t(map);
    g.PosX = int16_t(x - 1);
    g.PosY = int16_t(y);
    g.LastMuki = 2;
    fx.lines.clear();
    fx.tapNow(Key::Space);
    Timer1_Timer(g);
  }
  void setFlags(Game& g, std::initializer_list<std::pair<int, int>> flags) {
    // Zeroing every flag first means a flag a case leaves out reads 0, as in a new game.
    for (int16_t& f : g.IventFlag) f = 0;
    for (auto [n, v] : flags) g.IventFlag[n] = int16_t(v);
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
      {32, 5, 5, {}, {"ドライバ「最近、博士の発明品が泥棒に盗まれてばかりなんです。いったい誰の仕業でしょう？」"}, {}},  // row 7
      {32, 9, 3, {}, {"ニプト「これより先へは行かないでください。危険です。博士が実験をしているんです。」"}, {}},  // row 8
      {14, 4, 5, {}, {"ゾルベクのやつ、道をふさぎやがって。おかげで北へ行くには山を越えるしかない。"}, {}},  // row 9
      {27, 7, 8, {}, {"この地下室は、いったい何に使うんだろう？"}, {}},                    // row 15
      {60, 11, 11, {}, {"落石があったみたいで、街へ帰れなくなってしまった。"}, {}},        // row 18
      // Rows 19 and 20 ask for flag 60 by equality.
      {18, 13, 8, {}, {kRock}, {{ScrewFlag, 0}}},
      {18, 13, 8, {{ScrewFlag, 1}},
       {"dad「人形から取ったネジを、この穴に入れてみたらどうだ？」", "zu「やってみましょう。」", kOpened},
       {{ScrewFlag, 2}}},
      {18, 13, 8, {{ScrewFlag, 2}}, kNobody, {{ScrewFlag, 2}}},
      {18, 13, 8, {{ScrewFlag, 3}}, kNobody, {{ScrewFlag, 3}}},
      {18, 13, 8, {{ScrewFlag, -1}}, kNobody, {{ScrewFlag, -1}}},
      // Cells of the table on other maps answer nothing.
      {33, 6, 11, {}, kNobody, {}},
      {19, 13, 8, {{ScrewFlag, 1}}, kNobody, {{ScrewFlag, 1}}},
  };
  // One game serves every case; setFlags and talkTo reset the flags, position and lines between
  // them.
  Game& g = start();
  for (const Case& c : cases) {
    setFlags(g, c.flags);
    talkTo(g, c.map, c.x, c.y);
    const std::string where = "map " + std::to_string(c.map) + " (" + std::to_string(c.x) + ", " +
                              std::to_string(c.y) + ")";
    EXPECT_EQ(fx.lines, c.lines) << where;
    for (auto [n, v] : c.after) EXPECT_EQ(g.IventFlag[n], v) << where << ", flag " << n;
    // After any answer the field timer is still on and the message panel Ap(1) is closed again.
    EXPECT_TRUE(g.form.Timer1.Enabled()) << where;
    EXPECT_FALSE(g.form.Ap(1).visible()) << where;
  }
}

TEST_F(Talk, TheDugHoleManTellsMoreByFlags80And75AndGivesTheTwoBooksOnce) {
  const std::string tale = "何か変だと思ってここを掘ってみたら、こんな穴が出てきたんだ。もしかして、ゾルベクの基地か？";
  const std::string destroyed = "えっ、もう壊されているのか！？　いったいどうなっているんだ？";
  const std::string gift = "それと、こんなものも見つけたんだ。何だかよくわからないから、あんたにあげるよ。";
  const std::string books = "「レベルアップ」の本と「タイムストップ」の本をもらった！";
  struct Case {
    int raid, levelUp;
    std::vector<std::string> lines;
    int levelUpAfter, timeStopAfter;
  } cases[] = {
      {0, 0, {tale, gift, books}, 1, 1},
      {1, 0, {tale, destroyed, gift, books}, 1, 1},
      {0, 1, {tale}, 1, 0},
      {1, 1, {tale, destroyed}, 1, 0},
      {2, 0, {tale, gift, books}, 1, 1},   // only 1 means dad travels along
      {-1, 0, {tale, gift, books}, 1, 1},
      {0, 4, {tale}, 4, 0},                // only 0 means the books are still his
      {1, -1, {tale, destroyed}, -1, 0},
  };
  Game& g = start();
  for (const Case& c : cases) {
    setFlags(g, {{RaidJoined, c.raid}, {BookLevelUp, c.levelUp}});
    talkTo(g, 2, 11, 7);
    EXPECT_EQ(fx.lines, c.lines) << c.raid << "," << c.levelUp;
    EXPECT_EQ(g.IventFlag[BookLevelUp], c.levelUpAfter) << c.raid << "," << c.levelUp;
    EXPECT_EQ(g.IventFlag[BookTimeStop], c.timeStopAfter) << c.raid << "," << c.levelUp;
  }
  // Once given, the books are not given again.
  setFlags(g, {});
  talkTo(g, 2, 11, 7);
  talkTo(g, 2, 11, 7);
  EXPECT_EQ(fx.lines, std::vector<std::string>{tale});
}

TEST_F(Talk, EnesseTellsOfTheHiddenBookAndMovesFlag62OnlyFromZero) {
  Game& g = start();
  // The helper's line is the same for every value; flag 62 (ForestFlag) goes 0 to 1 and any other
  // value, known or not, is left as it is.
  for (auto [before, after] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 2}, {9, 9}, {-1, -1}}) {
    setFlags(g, {{ForestFlag, before}});
    talkTo(g, 32, 6, 10);
    EXPECT_EQ(fx.lines, std::vector<std::string>{
                            "エネッセ「ゾルベクに盗まれないように、大切な本を北の迷いの森に隠しておきました。」"})
        << before;
    EXPECT_EQ(g.IventFlag[ForestFlag], after) << before;
  }
}

TEST_F(Talk, TheHealingSpotsShowTheirLineBeforeTheHitPointsChange) {
  Game& g = start();
  for (auto [map, x, y] : std::vector<std::array<int, 3>>{{40, 11, 9}, {60, 3, 7}})
    for (int hp : {5, 28}) {
      g.TosHP = int16_t(hp);
      g.TosMaxHP = 28;
      // Brings the HP panel Stata(0) in line with the lowered HP before the talk, so the check
      // below sees the old value shown.
      HPSousa(g);
      std::vector<std::string> whileShown;
      auto player = fx.host.onIdle;
      // Wraps the fixture's idle handler: while Label1 is visible (the line waiting) it records
      // the HP and its panel text, then calls the saved handler so the line is still confirmed;
      // the handler is put back after the talk.
      fx.host.onIdle = [&](plat::HeadlessHost& h) {
        if (g.form.Label1().visible()) whileShown = {std::to_string(g.TosHP), g.form.Stata(0).text()};
        player(h);
      };
      fx.host.headlessSound().played.clear();
      talkTo(g, map, x, y);
      fx.host.onIdle = player;
      EXPECT_EQ(fx.lines, std::vector<std::string>{"zuの体力が回復した！"}) << map;
      // Both HP values are still the old ones while the line waits, even at full HP 28, and both
      // reach 28 only after it is confirmed.
      EXPECT_EQ(whileShown, (std::vector<std::string>{std::to_string(hp), std::to_string(hp)})) << map;
      EXPECT_EQ(g.TosHP, 28) << map;
      EXPECT_EQ(g.form.Stata(0).text(), "28") << map;
      const std::vector healThenConfirm{SoundBuffer(g, Sound::Heal), SoundBuffer(g, Sound::Confirm)};
      // The heal sound plays before the confirm sound, and it plays even when HP was already full.
      EXPECT_EQ(fx.host.headlessSound().played, healThenConfirm) << map;
    }
}

TEST_F(Talk, TheOpenedRockShowsWhenTheFieldComesBack) {
  Game& g = start();
  g.IventFlag[ScrewFlag] = 1;
  talkTo(g, 18, 13, 8);
  EXPECT_EQ(g.IventFlag[ScrewFlag], 2);
  // Opening the rock changes the stored tile at once, and the back buffer already shows the rock
  // cell and the heroine at (12, 8) facing right, so the field is redrawn after the last line.
  EXPECT_EQ(g.MapTile[18][13][8], 44);
  EXPECT_TRUE(test::TileShownAt(g, *g.dd.surface(0), 18, 13, 8));
  EXPECT_TRUE(test::HeroineShownAt(g, *g.dd.surface(0), CellX(12), CellY(8), 2));
}

// With a value of flag 60 that the game never sets, the rock's rows never answer, so the rock
// must not stay closed behind her. The saved game's reader refuses such a value; it is set on
// the game here, and the story's map changes made again.
TEST_F(Talk, AnUnknownScrewValueDoesNotShutHerBeyondTheRock) {
  // Places her at (14, 8) on map 18, the cell east of the rock.
  fx.world.saveAt(18, 14, 8);  // east of the rock
  Game& g = fx.startFrom(1);
  g.IventFlag[ScrewFlag] = 5;
  // MapChange with the never-set value 5 moves the rock to 44, as for any value except 0 and 1, so
  // the cell at (13, 8) is passable.
  MapChange(g);
  fx.confirmLines();
  g.EncountCnt = 30;
  // Facing left, toward the rock's cell, Space finds only the examine search, and a step left then
  // moves her onto (13, 8).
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
    // Facing codes as the cases use them: 1 up, 2 right, 3 down, 4 left.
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

// The five bosses, each in a fresh game: the scene line by line, then the battle.
TEST_F(Talk, EachBossRowPlaysItsSceneAndStartsTheBattleAgainstItsKind) {
  struct Case {
    int map, x, y, kind;
    std::vector<std::string> lines;
  } cases[] = {
      {26, 8, 10, 7,
       {"奥にいる男「ようこそ。わたしが天才科学者、ゾルベク博士だ。」", "zu「dadはどこ！？」",
        "ゾルベク「dadなら、きみの目の前にいるではないか。」", "zu「！！」",
        "ゾルベク「あまりにしつこいので、薬で体をモンスターに変えて記憶を消してやったのだよ。今はきみを殺すことしか考えていない。」",
        "zu「うそ・・・そんなの信じられない・・・」", "dad？「コロス・・・コロス・・・」",
        "zu「私よ、zuよ！　わからないの！？」", "ゾルベク「無駄だ。さあdadよ、その女を倒せ！」",
        "dad？「ウオォォォーッ！」"}},
      {40, 7, 3, 10,
       {"謎の人形「おまえたちが、ゾルベク様の計画をじゃましに来たやつらだな。」", "dad「おまえ、ゾルベクの手下か？」",
        "謎の人形「そのとおり！」", "zu「そういえば、daviさんの助手が大事な本のことを話していたわね。」",
        "謎の人形「ケケケ、その本ならもう見つけちゃったもんね。」", "dad「その本をよこせ！」",
        "謎の人形「いやだね。先に見つけたのはこっちだ。」",
        "dad「何の本かは知らないが、ゾルベクに渡すわけにはいかない。行くぞ、zu！」", "zu「また戦うの～？」"}},
      {55, 12, 6, 8, {"男「建設中の基地を見られたからには、生かして帰すわけにはいかない！」"}},
      {52, 8, 5, 11,
       {"謎の人形「残念だったな。北へ行く道はすべてふさいだ。ゾルベク様のじゃまは絶対にさせないぞ。」",
        "dad「ゾルベクはいったい何をするつもりなんだ！？」",
        "謎の人形「モンスターを使ってこの島を征服するのさ。北の工場から流れる水を飲んだ動物は、みんなゾルベク様の言いなりになるんだ。」",
        "zu「きっと、daviさんが発明した薬ね。」", "dad「それを工場で大量に作っているってわけか。」",
        "zu「どうすればいいの？」", "dad「まずは、このいけすかない人形をぶっ壊す！」"}},
      {62, 8, 3, 9,
       {"ゾルベク「来たか。」", "dad「オレの体を元に戻せ！」", "ゾルベク「いいだろう。薬の代金を払ってくれたらな。」",
        "dad「は？」", "ゾルベク「モンスター薬の代金、一万コインだ。」",
        "dad「ふざけるな！　勝手にオレの体を変えておいて、しかもその薬はdaviから盗んだものだろう！」",
        "zu「この人、言ってることがめちゃくちゃだわ。」", "dad「こいつを倒せば全部片づく。行くぞ、zu！」",
        "ゾルベク「やれるものならやってみろ！」"}},
  };
  // Each boss gets its own fixture and game, so the battle started by one case does not carry into
  // the next.
  for (const Case& c : cases) {
    GameFixture boss;
    boss.world.writeSounds();
    Game& g = boss.startFrom(0);
    boss.confirmLines();
    // Every boss case here is played with RaidJoined at 1.
    g.IventFlag[RaidJoined] = 1;
    g.MapNo = int16_t(c.map);
    g.PosX = int16_t(c.x - 1);
    g.PosY = int16_t(c.y);
    g.LastMuki = 2;
    boss.tapNow(Key::Space);
    Timer1_Timer(g);
    EXPECT_EQ(boss.lines, c.lines) << "boss " << c.kind;
    // The scene leaves TekiNo at the boss's kind and BossSen at 1; the battle timer Timer2 is on
    // and the field timer off.
    EXPECT_EQ(g.TekiNo, c.kind);
    EXPECT_EQ(g.BossSen, 1) << c.kind;
    EXPECT_TRUE(g.form.Timer2.Enabled()) << c.kind;
    EXPECT_FALSE(g.form.Timer1.Enabled()) << c.kind;  // the tick ended without the field
    EXPECT_EQ(g.form.Text1().text(), "テキ" + std::to_string(c.kind) + "との対決だ！");
  }
}

TEST_F(Talk, TheBeatenManOfTheBaseOnlyLiesThere) {
  Game& g = start();
  // Any nonzero BookRecover, including -3, gives only the one line; TekiNo still becomes 8, but no
  // boss battle starts and the field keeps running.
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
  // On map 62 at (8, 4) facing up, the faced cell is (8, 3), the last boss's cell in the table
  // above.
  g.MapNo = 62;
  g.PosX = 8;
  g.PosY = 4;
  g.LastMuki = 1;
  // Esc is down when the tick starts and is released 0.05 s later, so the tick opens the menu
  // (Timer5) with the cursor on its talk line.
  fx.host.keys().press(Key::Esc);  // held into the tick, let go while the menu waits for it
  fx.host.keyUp(Key::Esc, fx.host.now() + 0.05);
  Timer1_Timer(g);
  ASSERT_TRUE(g.form.Timer5.Enabled());
  ASSERT_EQ(g.MenuCursor, kMenuTalkCursor);
  fx.tapNow(Key::Space);
  // Confirming the menu's talk plays the nine lines, starts the boss battle and turns off both the
  // field timer and the menu timer.
  Timer5_Timer(g);
  EXPECT_EQ(fx.lines.size(), 9u);
  EXPECT_EQ(g.BossSen, 1);
  EXPECT_TRUE(g.form.Timer2.Enabled());
  EXPECT_FALSE(g.form.Timer1.Enabled());
  EXPECT_FALSE(g.form.Timer5.Enabled());
}

}  // namespace
}  // namespace veldara
