#include "battle/boss_aftermath.h"

#include <gtest/gtest.h>

#include "battle/battle_start.h"
#include "battle_fixture.h"
#include "field/field_drawing.h"
#include "field/story_cells.h"
#include "field/story_map_changes.h"
#include "program/run.h"
#include "seen_log.h"
#include "shell/vb_dsound.h"

namespace veldara {
namespace {

using test::Lines;
using test::Micros;
using test::SeenLog;

constexpr int64_t kFrame = 16'667;  // a present costs one display refresh
constexpr uint32_t kGround = 0x306030, kOpen = 0xC0A060, kShut = 0x602020;
// Facing down with the walking frame 1, the other ways, facing down with the frame -1.
constexpr uint32_t kHeroine = 0xF080C0, kHeroineAway = 0x8080F0, kHeroineOtherStep = 0x80F0C0;

// The scenes' lines as the player reads them, each confirmed with Space. The speaker opens the
// line (zu「…」, dad「…」, ゾルベク「…」, davi「…」, 人形「…」); a narration or a find has none.
using V = std::vector<std::string>;
const V kRescueLines = {
    // Map 26: dad beaten, the base caves in, he wakes her outside and comes along.
    "zu「はぁ、はぁ・・・」",
    "dad「・・・・・・」",
    "ゾルベク「ふん、役に立たん化け物め。もう用はない。この基地ごとまとめて埋めてやるわ！」",
    "dad「・・・おい、zu！　しっかりしろ、目をさませ！」",
    "zu「う、うーん・・・ここはどこ？」",
    "dad「おまえにこっぴどくやられたおかげで、記憶がもどったよ。あの男のしわざだということもな。」",
    "zu「dad、記憶がもどったのね！」",
    "dad「オレをこんな姿にしたゾルベクをたおすまでは、おちおち休んでいられない。」",
    "zu「そうね、今は犬の姿だものね。でも、わたしたちどうやって助かったの？」",
    "dad「ぎりぎりで目がさめてな。かくし通路からおまえをここまで引きずってきたんだ。」",
    "zu「ありがとう、dad。」",
    "dad「けっこう重かったぞ。それより、この体は本を読めば特別な技をおぼえられるらしい。」",
    "dad「オレもできるかぎりのことはする。北へ向かおう。あの男をほうってはおけない。」",
    "zu「ええ、行きましょう！」",
};
const V kFirstDollLines = {
    "からくり人形はバラバラにこわれてしまった。",
    "「エナジーカッター」の本を手に入れた！",
    "dad「いいものが手に入ったな。敵の体力をけずりとる技だ。」",
    "zu「でもこれ、daviに返さなくていいの？」",
    "dad「しばらく借りておくくらい、かまわないさ。こいつでゾルベクをぎゃふんと言わせてやる。」",
};
const V kSecondDollLines = {
    "人形「・・・・・・」",
    "dad「この人形、いったい何で動いているんだ？」",
    "zu「見て、背中にネジがついてるわ。」",
    "dad「daviの発明品なら、何かの役に立つかもしれない。持っていこう。」",
};
const V kBaseGuardLines = {
    "「リカバー」の本を手に入れた！",
    "zu「基地の中も調べてみない？」",
    "dad「やめておこう。また崩れてくるかもしれないぞ。」",
};
const V kEndingLines = {
    "ゾルベク「ば、ばかな・・・パワーアップドリンクを飲んだこのわしが、負けるとは・・・」",
    "dad「ゾルベク、覚悟しろ！」",
    "ゾルベク「ま、待て！　悪いのはdaviだ。あいつがへんな発明ばかりするから、つい盗みたくなるんじゃ！」",
    // On map 64, davi come in.
    "davi「まだそんなたわごとを言っておるのか。」",
    "ゾルベク「その声は・・・davi！？」",
    "davi「ひさしぶりじゃのう、ゾルベク。」",
    "ゾルベク「ふん、おまえから盗んだドリンクなら、まだ残っておるぞ！」",
    "davi「あんな物、たいしたドリンクではないわい。」",
    "ゾルベク「なに？」",
    "davi「きのう、もっとすごいドリンクを発明したんじゃ。ほれ、これじゃよ。」",
    "ゾルベク「それをよこせ！」",
    "ゾルベクはdaviからドリンクをうばいとった！",
    "ゾルベク「ゴクッ、ゴクッ、ゴクッ・・・」",
    "zu「ちょっと、まずいんじゃないの？」",
    "dad「あれは・・・オレが飲まされたのと同じドリンクだ。」",
    "ゾルベク「なにっ！？」",
    "davi「そのとおり、モンスターになる薬じゃ。もっとも、今度のはバブリになるように作っておいたがの。」",
    "ゾルベク「だ、だましたな！」",
    "davi「反省するまで、モンスターとして暮らすがよい。」",
    "dad「自分で使っていた薬もわからないとは、ばかなやつだ。」",
    "davi「おまえさんたちには迷惑をかけたのう。元の姿にもどしてやるから、わしの研究所に来なさい。」",
    "zu「よかった。これで戦いも終わりね。」",
    "ゾルベク「ま、待ってくれ～！　わしも元にもど・・・ぷ、ぷくぷくぷく・・・」",
};
// The monsters of the roll in their order: the kind, then its line.
const std::pair<int, const char*> kRoll[13] = {
    {0, "大昔からこの島に住んでいるモンスター。"},
    {13, "洞くつがほられたときに、生きかえったモンスター。"},
    {15, "めったに見られないバブリ。とてもかたい。"},
    {1, "森に住んでいるが、よく町まで食べ物をさがしにやってくる。"},
    {16, "島の北側の森に住んでいる。"},
    {3, "daviが実験用に作ったスライムが、野生化したもの。"},
    {5, "毒キノコを食べて生きているスライム。"},
    {12, "スライムが薬でヒルと合体してしまったもの。"},
    {2, "名前は言えないが、ある人物が苦手としているモンスター。"},
    {4, "暗い所が好き。黒い体は暗やみと見分けがつかない。"},
    {6, "とても大きな鳥。ねらった獲物は決してにがさない。"},
    {17, "ゾルベクにへんな物を食べさせられて、体が岩になってしまった。"},
    {14, "島の外から連れてこられたモンスター。"},
};

// The story flags (1 to 80) whose value differs between two games' flags.
std::vector<int> ChangedFlags(const int16_t* before, const int16_t* after) {
  std::vector<int> changed;
  for (int f = 1; f <= 80; ++f)
    if (before[f] != after[f]) changed.push_back(f);
  return changed;
}

class BossAftermaths : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // Ground, the open way and the barrier each drawn one colour from the tile sheet.
    fx.world.tiles[0] = {0, 0, 0};
    fx.world.tiles[kOpenPath] = {0, 1, 0};
    fx.world.tiles[kBarrier] = {0, 2, 0};
  }

  // A boss battle against `kind` on map `map` with its enemy beaten: the next tick is the
  // victory. Every scene line is confirmed as it comes, and every frame presented from the
  // victory on is kept.
  Game& wonBossBattle(int map, int kind) {
    Game& g = newGame();
    g.MapNo = int16_t(map);
    paintSheets(g);
    g.form.Timer1.setEnabled(false);
    g.TekiNo = int16_t(kind);
    BossSenStart(g);
    g.Muki = 0;  // as the field tick of the talk leaves it
    g.TekiHP = 0;
    g.GaugeSide = -1;
    fx.confirmLines();
    frames.clear();
    soundsAtPresent.clear();
    presentUs.clear();
    fx.host.onPresent = [this](const plat::Surface& s) {
      frames.push_back(s);
      presentUs.push_back(test::Micros(fx.host.now()));
      soundsAtPresent.push_back(fx.host.headlessSound().played.size());
    };
    return g;
  }

  std::vector<size_t> soundsAtPresent;  // the sounds played before each kept frame
  std::vector<int64_t> presentUs;        // the virtual time of each kept frame

  void paintSheets(Game& g) {
    plat::Surface* tiles = g.dd.surface(g.Surf[2]);
    for (auto [x, colour] : {std::pair{0, kGround}, {32, kOpen}, {64, kShut}})
      for (int y = 0; y < 32; ++y)
        for (int dx = 0; dx < 32; ++dx) tiles->at(x + dx, y) = colour;
    plat::Surface* heroine = g.dd.surface(g.Surf[3]);
    for (int y = 0; y < heroine->height; ++y)
      for (int x = 0; x < heroine->width; ++x)
        heroine->at(x, y) = y < 64 || y >= 96 ? kHeroineAway : x >= 32 ? kHeroine : kHeroineOtherStep;
    paintEnemies(g);
  }

  // The colour at the middle of cell (x, y) in frame `frame`.
  static uint32_t CellColour(const plat::Surface& frame, int x, int y) {
    return frame.at(CellX(x) + 16, CellY(y) + 16);
  }
};

TEST_F(BossAftermaths, EachBossLeavesItsLinesItsMoveItsFlagAndItsMapChanges) {
  const struct Case {
    int map, kind;
    bool dadAlong;
    V lines;
    std::array<int, 3> place;  // map, column, row afterwards
    int flag;
    int wipePresents;
    std::array<int, 4> cell;               // a story cell on the map she ends on, and its tile
    std::array<uint32_t, 2> cellColours;  // in the move's frame, then in the way back's
  } cases[] = {
      {26, 7, false, kRescueLines, {2, 11, 12}, 80, 23 + 14, {2, 12, 7, kBarrier}, {kShut, kShut}},  // the flag is set before the move's frame
      {40, 10, true, kFirstDollLines, {12, 10, 8}, 78, 23, {12, 10, 6, kBarrier}, {kOpen, kShut}},  // ... and after it from here on
      {52, 11, true, kSecondDollLines, {48, 14, 3}, 60, 23, {48, 14, 3, kBarrier}, {kOpen, kHeroine}},  // she stands on it,
      {55, 8, true, kBaseGuardLines, {55, 8, 7}, 77, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    fx.lines.clear();
    Game& g = wonBossBattle(c.map, c.kind);
    g.IventFlag[RaidJoined] = c.dadAlong ? 1 : 0;
    MapChange(g);
    SeenLog seen(fx.host, g);
    const int presents = fx.host.presents;
    int16_t flags[81];
    std::copy(std::begin(g.IventFlag), std::end(g.IventFlag), flags);
    nextTick(g);

    EXPECT_EQ(fx.lines, c.lines);
    EXPECT_EQ((std::array<int, 3>{g.MapNo, g.PosX, g.PosY}), c.place);
    EXPECT_EQ(g.IventFlag[c.flag], 1);
    EXPECT_EQ(ChangedFlags(flags, g.IventFlag), std::vector<int>{c.flag});  // that flag alone
    EXPECT_EQ(g.BossSen, 0);
    EXPECT_EQ(ArmedMode(g), 1);
    EXPECT_FALSE(g.form.Ap(1).visible());
    // The victory's 15 frames and its redraw of the boss's map, the scene's wipes, its move's
    // frame unless it stays, and the way back's frame.
    EXPECT_EQ(fx.host.presents - presents, 15 + 1 + c.wipePresents + 1 + 1);
    // Every step of the wipes waits 0.02 s after its present (16,667 us on the test host).
    ASSERT_GE(presentUs.size(), size_t(16 + c.wipePresents));
    for (size_t k = 17; k < size_t(16 + c.wipePresents); ++k)
      EXPECT_NEAR(presentUs[k] - presentUs[k - 1], 20'000 + 16'667, 1) << "present " << k + 1;
    // The move's frame shows no heroine (Muki is 0 after a talk); the way back draws her.
    const plat::Surface& moved = frames[frames.size() - 2];
    const plat::Surface& back = frames.back();
    EXPECT_NE(CellColour(moved, g.PosX, g.PosY), kHeroine);
    EXPECT_EQ(CellColour(back, g.PosX, g.PosY), kHeroine);
    if (c.cell[0] != 0) {
      EXPECT_EQ(CellColour(moved, c.cell[1], c.cell[2]), c.cellColours[0]);
      EXPECT_EQ(CellColour(back, c.cell[1], c.cell[2]), c.cellColours[1]);
      EXPECT_EQ(g.MapTile[c.cell[0]][c.cell[1]][c.cell[2]], c.cell[3]);
    }
    fx.host.onIdle = nullptr;
    fx.game.reset();
  }
}

TEST_F(BossAftermaths, TheBaseCollapsesInARisingRedBandThenFadesAndDadWakesHerASecondLater) {
  Game& g = wonBossBattle(26, 7);
  SeenLog seen(fx.host, g);
  nextTick(g);
  ASSERT_EQ(fx.lines.size(), 14u);
  // The frames of the collapse: after the victory's 16, the band's 23 and the fade's 14.
  ASSERT_GE(frames.size(), 16u + 37u);
  for (int k = 1; k <= 23; ++k) {
    const plat::Surface& f = frames[size_t(15 + k)];
    const int j = 10 * std::min(k, 22);  // the last step reaches past the back buffer
    SCOPED_TRACE(k);
    EXPECT_EQ(f.at(100, 230 - j), uint32_t(j) << 16);
    EXPECT_EQ(f.at(499, 229 + j), uint32_t(j) << 16);
    EXPECT_NE(f.at(500, 230), uint32_t(j) << 16);  // the band is 500 wide
  }
  for (int k = 0; k < 14; ++k) {
    const uint32_t red = uint32_t(230 - 10 * k) << 16;
    EXPECT_EQ(frames[size_t(39 + k)].at(0, 0), red);
    EXPECT_EQ(frames[size_t(39 + k)].at(625, 452), red);
  }
  // Just before the band.
  EXPECT_EQ(fx.host.headlessSound().played[soundsAtPresent[16] - 1], SoundBuffer(g, Sound::BaseExplosion));
  // dad's call shows a second after the last red frame, over the dark red.
  const size_t call = seen.find({fx.lines[3], ""});
  int64_t lastRed = 0;
  for (size_t i = 0; i < call; ++i)
    if (seen.events[i].present) lastRed = seen.events[i].us;
  EXPECT_NEAR(seen.events[call].us - lastRed, Micros(0.02 + 1.0), 3);
  EXPECT_TRUE(g.form.Ap(1).visible() || ArmedMode(g) == 1);
}

class Ending : public BossAftermaths {
 protected:
  // The last boss beaten on map 62 after `won` battles; runs to the end of the program.
  ProgramEnd::Reason playEnding(Game& g) {
    try {
      nextTick(g);
    } catch (const ProgramEnd& end) {
      return end.reason;
    }
    ADD_FAILURE() << "the ending returned";
    return ProgramEnd::Reason::FormUnload;
  }
};

TEST_F(Ending, TheRollShowsThirteenMonstersThenTheBattlesWonAndTheGameEndsWithoutSaving) {
  Game& g = wonBossBattle(62, 9);
  g.SentouKaisu = 6;  // the victory over ゾルベク makes 7
  g.Ashi = -1;        // the ending sets walking frame 1
  g.PosX = 9;
  g.PosY = 5;
  // Each monster's picture in a colour of its own, kind k in 0x100000 + k.
  for (int k = 0; k < 18; ++k) {
    plat::Surface* s = g.dd.surface(g.Surf[g.TekiPic[k]]);
    std::fill(s->pixels.begin(), s->pixels.end(), 0x100000u + uint32_t(k));
  }
  const std::string saved = fx.world.readFile("save.dat");
  SeenLog seen(fx.host, g);
  auto& played = fx.host.headlessSound().played;
  EXPECT_EQ(playEnding(g), ProgramEnd::Reason::Endmae);

  EXPECT_EQ(fx.lines, kEndingLines);
  // On map 64 at the same cell, drawn facing down in walking frame 1; then the black wipe, the roll's thirteen
  // scenes, and the black wipe again.
  EXPECT_EQ((std::array<int, 3>{g.MapNo, g.PosX, g.PosY}), (std::array<int, 3>{64, 9, 5}));
  ASSERT_EQ(frames.size(), 15u + 1u + 1u + 23u + 13u + 23u);
  EXPECT_EQ(CellColour(frames[16], 9, 5), kHeroine);
  for (size_t n = 0; n < 13; ++n)
    EXPECT_EQ(test::BoundingBox(frames[40 + n], 0x100000u + uint32_t(kRoll[n].first)), (test::Rect{150, 60, 180, 180}))
        << "kind " << kRoll[n].first;
  EXPECT_EQ(frames[39].at(100, 20), 0u);  // the band, rows 10 to 449
  EXPECT_EQ(frames[75].at(100, 440), 0u);

  // The roll: each monster's name and line together, four seconds and the scene's present apart.
  std::vector<size_t> roll;
  for (const auto& [kind, line] : kRoll) roll.push_back(seen.find({"テキ" + std::to_string(kind), line}));
  for (int n = 1; n < 13; ++n) {
    EXPECT_GT(roll[size_t(n)], roll[size_t(n - 1)]);
    EXPECT_NEAR(seen.events[roll[size_t(n)]].us - seen.events[roll[size_t(n - 1)]].us, Micros(4.0) + kFrame, 2);
  }
  // The roll begins three seconds after the wipe that follows the last line.
  const size_t lastLine = seen.find({fx.lines.back(), ""});
  size_t emptied = lastLine;
  while (seen.events[emptied].present || seen.events[emptied].lines != Lines{"", ""}) ++emptied;
  EXPECT_NEAR(seen.events[roll[0]].us - seen.events[emptied].us, 23 * (kFrame + Micros(0.02)) + Micros(3.0) + kFrame, 30);
  // The end: the title and, a second later, the battles won; five seconds more and the game is over.
  const size_t title = seen.find({"Ｋｏｒｖａｎｅ     －完－", ""});
  const size_t count = seen.find({"Ｋｏｒｖａｎｅ     －完－", "あなたの戦闘回数・・・７回"});
  EXPECT_NEAR(seen.events[title].us - seen.events[roll.back()].us, Micros(4.0) + 23 * (kFrame + Micros(0.02)), 30);
  EXPECT_NEAR(seen.events[count].us - seen.events[title].us, Micros(1.0), 2);
  EXPECT_NEAR(Micros(fx.host.now()) - seen.events[count].us, Micros(5.0), 2);
  EXPECT_EQ(played.back(), SoundBuffer(g, Sound::EndingChime));
  EXPECT_EQ(g.NoSave, 1);
  EXPECT_EQ(fx.world.readFile("save.dat"), saved);
}

}  // namespace
}  // namespace veldara
