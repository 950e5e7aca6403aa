#include <gtest/gtest.h>

#include <cmath>

#include "battle/colour_flash.h"
#include "battle/companion_volleys.h"
#include "frame_script.h"
#include "seen_log.h"
#include "shell/input.h"

namespace veldara {
namespace {

using test::FrameScript;
using test::Lines;
using test::Micros;
using test::Rect;
using test::SeenLog;

// dad's shot, painted solid over its 10 x 20 picture.
constexpr uint32_t kDadShot = 0xE0E020;

class CompanionAnimations : public test::AnimationFixture {
 protected:
  void SetUp() override {
    AnimationFixture::SetUp();
    paint(29, {{0, 0, 10, 20}}, {kDadShot});
  }
};

TEST_F(CompanionAnimations, TheShotVolleyCrossesFourShotsAtTheMiddleInNineFrames) {
  FrameScript s;
  s.stage("volley");
  for (int i = 0; i <= 240; i += 30) {
    s.sentouH();
    for (const Rect& shot : {Rect{240, i, 10, 20}, {260, 240 - i, 10, 20}, {200, i, 10, 20}, {220, 240 - i, 10, 20}})
      s.copy(kDadShot, shot);
    s.present(0.005);
  }
  s.sentouH();
  EXPECT_EQ(s.presents(), 9 * 2 + 1);
  EXPECT_EQ(play(s, [&] { ShotVolley(*g); }), 0u);
}

TEST_F(CompanionAnimations, TheBubbliVolleyFliesTwoShotsInSevenFramesAndEndsOnItsLast) {
  FrameScript s;
  s.stage("volley");
  for (int i = 0; i <= 240; i += 40) {
    s.sentouH();
    s.copy(kDadShot, {240, i, 10, 20});
    s.copy(kDadShot, {220, 240 - i, 10, 20});
    s.present(0.005);
  }
  EXPECT_EQ(s.presents(), 7 * 2);
  EXPECT_EQ(play(s, [&] { BubbliVolley(*g); }), 0u);
}

TEST_F(CompanionAnimations, TheColourFlashesShowTheirColourOverTheWholeScreenPassByPass) {
  const struct {
    int32_t rgb;
    uint32_t shown;
    int passes;
  } cases[] = {{kFlashTeal, 0x004040, 2}, {kFlashGrey, 0x404040, 3}, {kFlashGreen, 0x008000, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    FrameScript s;
    s.stage("flash");
    for (int pass = 0; pass < c.passes; ++pass) {
      s.clear(c.shown);
      s.present(0.01);
      s.sentouH();
      s.present(0.01);  // the scene presented once more
    }
    s.sentouH();
    EXPECT_EQ(play(s, [&] { ColourFlash(*g, c.rgb, c.passes); }), 0u);
  }
}

// A draw that must fall in [low, high).
struct Range {
  float low, high;
};
constexpr Range kAny{0, 1};

constexpr int64_t kFrame = 16'667;  // a present costs one display refresh

class DadsTurn : public test::BattleFixture {
 protected:
  // A random battle against kind 6 with dad along and no book found. The enemy is slow and
  // cannot be beaten: each case of a test plays one turn of hers in the same battle.
  Game& battleWithDad() {
    fx.world.enemies[6].hp = 1000;
    fx.world.enemies[6].speed = 1;
    fx.world.maps[5].enemies = {6, 6, 6};
    Game& g = newGame();
    g.IventFlag[RaidJoined] = 1;
    stepIntoBattle(g);
    return g;
  }

  // The story flags of the eight books, 72 to 79: book `flag` holds `own`, every other one
  // `others` (a saved game may hold any number there).
  static void setBooks(Game& g, int flag, int16_t own, int16_t others) {
    for (int f = 72; f <= 79; ++f) g.IventFlag[f] = f == flag ? own : others;
  }

  // The next command menu, with the values the cases start from: the enemy at 1000 HP, its gauge
  // at 7; the heroine at 10 of 28 HP, power 21, speed 17, no bombs.
  void nextMenu(Game& g) {
    runToMenu(g);
    g.TekiHP = 1000;
    g.TimeGauge[2] = 7;
    g.ShibireFlag = 0;
    g.TosHP = 10;
    g.TosMaxHP = 28;
    g.TosPow = 21;
    g.TosSpeed = 17;
    for (int16_t& bombs : g.BombNum) bombs = 0;
  }

  // Confirms "攻撃" with the next draws fixed: her hit's roll and addend within `hit` (by
  // default a hit of 10 at power 21), dad's roll `act`, then the draws after it within `after`.
  // Records what is seen from the confirm to the end of the turn.
  void attack(Game& g, int act, std::vector<Range> after, std::array<Range, 2> hit = {{{0, 0.3f}, {0, 1 / 3.0f}}}) {
    std::vector<Range> ranges{hit[0], hit[1], kAny};
    ranges.insert(ranges.end(), after.begin(), after.end());
    nextDraws(g, int(ranges.size()), [&](const std::vector<float>& d) {
      if (int(std::floor(11 * double(d[2]))) != act) return false;
      for (size_t n = 0; n < d.size(); ++n)
        if (d[n] < ranges[n].low || d[n] >= ranges[n].high) return false;
      return true;
    });
    drawsBefore = g.rng.draws();
    seen = std::make_unique<SeenLog>(fx.host, g);
    fx.tapNow(Key::Space);
    nextTick(g);
  }

  // Where her hit line shows: the first line 2 under "zuの攻撃！".
  size_t hitLine() const {
    for (size_t i = 0; i < seen->events.size(); ++i)
      if (!seen->events[i].present && seen->events[i].lines.first == "zuの攻撃！" && !seen->events[i].lines.second.empty())
        return i;
    ADD_FAILURE() << "her hit line was never shown";
    return 0;
  }

  // From her hit line to the arming of BattleMode, in microseconds: her 0.5 s, then dad's turn.
  int64_t hitToBattleMode(Game& g) const {
    return Micros(g.form.Timer2.due() - 0.01) - seen->events[hitLine()].us;
  }

  // The waits between dad's lines: from each of his lines to the next, or to the arming of
  // BattleMode after the last, where no frame is presented between the two.
  std::vector<int64_t> quietGaps(Game& g) const {
    std::vector<int64_t> gaps;
    int64_t lineAt = -1;
    for (size_t i = hitLine() + 1; i < seen->events.size(); ++i) {
      const test::Seen& e = seen->events[i];
      if (e.present) lineAt = -1;
      else {
        if (lineAt >= 0) gaps.push_back(e.us - lineAt);
        lineAt = e.us;
      }
    }
    if (lineAt >= 0) gaps.push_back(Micros(g.form.Timer2.due() - 0.01) - lineAt);
    return gaps;
  }

  // The lower right pixel of dad's first frame: black beside the scene, or the flash's colour.
  uint32_t firstLook() const {
    for (size_t i = hitLine() + 1; i < seen->events.size(); ++i)
      if (seen->events[i].present) return seen->events[i].corner;
    ADD_FAILURE() << "dad presented no frame";
    return 0;
  }

  uint64_t drawsBefore = 0;
  std::unique_ptr<SeenLog> seen;
};

// The skills' first lines.
Lines Uses(const std::string& skill) { return {"dadは「" + skill + "」を使った", ""}; }
Lines Under(const Lines& first, std::string second) { return {first.first, std::move(second)}; }

// Each gap given in seconds, to the microsecond the waits may add.
void ExpectGaps(const std::vector<int64_t>& gaps, const std::vector<double>& seconds) {
  ASSERT_EQ(gaps.size(), seconds.size());
  for (size_t n = 0; n < gaps.size(); ++n) EXPECT_NEAR(gaps[n], Micros(seconds[n]), 3) << "gap " << n + 1;
}

constexpr uint32_t kBlack = 0, kTeal = 0x004040, kGrey = 0x404040, kGreen = 0x008000;

TEST_F(DadsTurn, EveryActionShowsItsLinesThroughItsFramesAndWaitsAndDoesItsPart) {
  const Lines dadAttacks{"dadの攻撃！", ""}, bubbli{"バブリの攻撃！", ""}, grumble{"dadはゾルベクの悪口を言っている。", ""};
  const Lines levelUp = Uses("レベルアップ"), attackUp{"zuの攻撃力が５ポイント上がった！", ""};
  const struct Case {
    int act;
    int book;  // the story flag of the skill's book; it alone is found
    std::vector<Range> after;  // the draws after his roll
    std::vector<Lines> lines;
    int presents;  // a shot volley 19, a flash of n passes 3n + 1, a bubbli's hit 15
    uint32_t look;  // his first frame's lower right pixel
    double waits;  // his waits in seconds, the end wait included
    std::vector<double> quiet;  // the waits between his lines where no frame comes between
    std::function<void(Game&)> check;
  } cases[] = {
      // P 10, base 12, x 1.2 .. 1.25; the draws' order matters: r1 and r2 swapped make 13,
      // r2 and r3 at most 13, r1 and r3 at most 7.
      {1, 0, {{0, 0.3f}, {2 / 3.0f, 0.8f}, {0.9f, 0.95f}},
       {dadAttacks, Under(dadAttacks, "テキ6に１４ポイントのダメージをあたえた！")}, 19, kBlack, 0.045 + 0.5, {0.5},
       [](Game& g) { EXPECT_EQ(g.TekiHP, 1000 - 10 - 14); }},
      {2, 79, {}, {Uses("タイムストップ")}, 19, kBlack, 0.045 + 0.5, {}, [](Game& g) { EXPECT_EQ(g.TimeGauge[2], 1); }},
      {3, 78, {}, {Uses("エナジーカッター"), Under(Uses("エナジーカッター"), "テキ6のＨＰが３０％ダウン！")}, 19, kBlack,
       0.045 + 0.5, {0.5}, [](Game& g) { EXPECT_EQ(g.TekiHP, 693); }},  // 990 x 0.7
      {4, 76, {{0, 0.3f}, {2 / 3.0f, 1}},  // 6 x 10 + 2; swapped, 6 x 11 or 6 x 12
       {Uses("デストラクション"), Under(Uses("デストラクション"), "テキ6に６２ポイントのダメージをあたえた！")}, 10, kGrey,
       0.06 + 0.5 + 0.5, {1.0},
       [](Game& g) {
         EXPECT_EQ(g.TekiHP, 1000 - 10 - 62);
         EXPECT_EQ(g.Damage, 62);
       }},
      {5, 75, {}, {levelUp, Under(levelUp, "zuの最大ＨＰが５ポイント上がった！"), attackUp,
                   Under(attackUp, "zuの素早さが５ポイント上がった！")}, 7, kGreen, 0.04 + 1.5 + 0.5, {0.5, 0.5, 1.0},
       [](Game& g) {
         // No cap: the victory's growth stops at 600, his skill does not.
         EXPECT_EQ((std::array<int, 4>{g.TosHP, g.TosMaxHP, g.TosPow, g.TosSpeed}), (std::array<int, 4>{28, 33, 603, 604}));
         EXPECT_EQ(g.form.Stata(2).text(), "603");
       }},
      {6, 74, {}, {Uses("ナム"), Under(Uses("ナム"), "テキ6はしびれて力が入らない！")}, 19, kBlack, 0.045 + 0.5, {0.5},
       [](Game& g) { EXPECT_EQ(g.ShibireFlag, 1); }},
      {7, 73, {{0.4f, 0.6f}},  // kind 3
       {Uses("ボムスチール"), Under(Uses("ボムスチール"), "テキ6からトリプルボムを一個盗んだ！")}, 19, kBlack, 0.045 + 0.5,
       {0.5}, [](Game& g) { EXPECT_EQ(g.BombNum[3], 1); }},
      // Two hits: 11, then 5; with the count and the first hit swapped there would be seven.
      {8, 72, {{0, 1 / 6.0f}, {6 / 7.0f, 1}, {0, 1 / 7.0f}},
       {Uses("バブリコール"), Under(Uses("バブリコール"), "声をきいたバブリたちが集まってくる"), bubbli,
        Under(bubbli, "テキ6に１１ポイントのダメージをあたえた！"), bubbli, Under(bubbli, "テキ6に５ポイントのダメージをあたえた！")},
       7 + 2 * 15, kTeal, 0.04 + 0.5 + 2 * (0.035 + 0.5) + 0.5, {0.5, 0.5, 1.0},
       [](Game& g) { EXPECT_EQ(g.TekiHP, 1000 - 10 - 16); }},
      {9, 0, {{0, 0.25f}}, {grumble, Under(grumble, "テキ6は無視している。")}, 0, kBlack, 0.2 + 0.5, {0.2, 0.5}, nullptr},
      {9, 0, {{0.25f, 0.5f}}, {{"dad「はやく人間の体に戻りたいなぁ・・・」", ""}}, 0, kBlack, 0.5, {0.5}, nullptr},
      {9, 0, {{0.5f, 0.75f}}, {{"dad「まだ体力が残っているのか、しぶといやつめ。」", ""}}, 0, kBlack, 0.5, {0.5}, nullptr},
      {9, 0, {{0.75f, 1}}, {grumble, Under(grumble, "テキ6は無視している。")}, 0, kBlack, 0.2 + 0.5, {0.2, 0.5}, nullptr},
      {10, 77, {}, {Uses("リカバー"), Under(Uses("リカバー"), "zuのＨＰが９ポイント回復した！")}, 10, kTeal, 0.06 + 0.5, {0.5},
       [](Game& g) {
         EXPECT_EQ(g.TosHP, 10 + 9);
         EXPECT_EQ(g.form.Stata(0).text(), "19");
       }},
  };
  Game& g = battleWithDad();
  for (const Case& c : cases) {
    SCOPED_TRACE("RaidAct " + std::to_string(c.act));
    nextMenu(g);
    setBooks(g, c.book, 1, 0);
    if (c.act == 5) g.TosHP = 28, g.TosPow = 598, g.TosSpeed = 599;
    attack(g, c.act, c.after, c.act == 5 ? std::array<Range, 2>{kAny, kAny} : std::array<Range, 2>{{{0, 0.3f}, {0, 1 / 3.0f}}});
    EXPECT_EQ(seen->linesAfter(hitLine()), c.lines);
    EXPECT_EQ(seen->presentsAfter(hitLine()), c.presents);
    if (c.presents > 0) {
      EXPECT_EQ(firstLook(), c.look);
    }
    EXPECT_NEAR(hitToBattleMode(g), Micros(0.5 + c.waits) + c.presents * kFrame, 30);
    ExpectGaps(quietGaps(g), c.quiet);
    EXPECT_EQ(g.rng.draws(), drawsBefore + 3 + c.after.size());  // her two, his roll, his own
    EXPECT_EQ(g.form.Text3().text(), c.lines.back().second);  // the lines stay until the next text
    const auto& played = fx.host.headlessSound().played;
    // デストラクション's, else her attack's.
    EXPECT_EQ(played.back(), SoundBuffer(g, c.act == 4 ? Sound::Flash : Sound::Hit));
    EXPECT_EQ(ArmedMode(g), 2);
    if (c.check) c.check(g);
    seen.reset();
    if (c.act == 7) {
      // The bomb she held none of is offered in the next command menu.
      runToMenu(g);
      EXPECT_TRUE(g.form.Text2(3).visible());
    }
  }
}

TEST_F(DadsTurn, ASkillWithoutItsBookPlaysItsFramesThenFailsAndChangesNothing) {
  // Every other book is found; the skill's own flag is 0, or a number other than 1 that a
  // saved game may hold: only 1 counts.
  const struct {
    int act, book;
    int16_t flag;
    const char* skill;
    int presents;
    uint32_t look;
    double seconds;  // the animation's waits
  } cases[] = {{2, 79, 0, "タイムストップ", 19, kBlack, 0.045},   {3, 78, 2, "エナジーカッター", 19, kBlack, 0.045},
               {4, 76, -1, "デストラクション", 10, kGrey, 0.06}, {5, 75, 0, "レベルアップ", 7, kGreen, 0.04},
               {6, 74, 2, "ナム", 19, kBlack, 0.045},            {7, 73, -1, "ボムスチール", 19, kBlack, 0.045},
               {8, 72, 2, "バブリコール", 7, kTeal, 0.04},       {10, 77, 0, "リカバー", 10, kTeal, 0.06}};
  Game& g = battleWithDad();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skill);
    nextMenu(g);
    setBooks(g, c.book, c.flag, 1);
    attack(g, c.act, {});
    EXPECT_EQ(seen->linesAfter(hitLine()), (std::vector<Lines>{Uses(c.skill), Under(Uses(c.skill), "・・・が、失敗してしまった！")}));
    EXPECT_EQ(seen->presentsAfter(hitLine()), c.presents);
    EXPECT_EQ(firstLook(), c.look);
    EXPECT_NEAR(hitToBattleMode(g), Micros(0.5 + c.seconds + 0.5) + c.presents * kFrame, 30);
    ExpectGaps(quietGaps(g), {0.5});
    EXPECT_EQ(g.rng.draws(), drawsBefore + 3);
    // Its sound all the same.
    EXPECT_EQ(fx.host.headlessSound().played.back(), SoundBuffer(g, c.act == 4 ? Sound::Flash : Sound::Hit));
    EXPECT_EQ((std::array<int, 4>{g.TosHP, g.TosMaxHP, g.TosPow, g.TosSpeed}), (std::array<int, 4>{10, 28, 21, 17}));
    EXPECT_EQ(g.TekiHP, 990);
    EXPECT_EQ(g.ShibireFlag, 0);
    EXPECT_EQ(g.TimeGauge[2], 7);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(g.BombNum[k], 0);
    seen.reset();
  }
}

TEST_F(DadsTurn, HisRollIsDrawnOnEveryTurnButHeActsOnlyWhenAlongAndRollingAnAction) {
  // Along means a flag that is not 0: a saved game may hold 2 or -1 there.
  const struct {
    int16_t joined;
    int act;
    bool acts;
  } cases[] = {{0, 1, false}, {1, 0, false}, {2, 1, true}, {-1, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.joined) + " " + std::to_string(c.act));
    Game& g = battleWithDad();
    g.IventFlag[RaidJoined] = c.joined;
    nextMenu(g);
    attack(g, c.act, {kAny, kAny, kAny});
    const std::vector<Lines> lines = seen->linesAfter(hitLine());
    if (c.acts) {
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.front(), (Lines{"dadの攻撃！", ""}));
      EXPECT_EQ(seen->presentsAfter(hitLine()), 19);
      EXPECT_EQ(g.rng.draws(), drawsBefore + 3 + 3);
    } else {
      EXPECT_TRUE(lines.empty());
      EXPECT_EQ(seen->presentsAfter(hitLine()), 0);
      EXPECT_NEAR(hitToBattleMode(g), Micros(0.5), 2);  // her wait alone
      EXPECT_EQ(g.rng.draws(), drawsBefore + 3);
      EXPECT_EQ(g.TekiHP, 990);
    }
    seen.reset();
    fx.game.reset();
  }
}

TEST_F(DadsTurn, BombStealTakesEachOfTheFiveFirstKindsByItsName) {
  const struct {
    Range draw;
    int kind;
    const char* name;
  } cases[] = {{{0, 0.2f}, 1, "ミニマムボム"},
               {{0.2f, 0.4f}, 2, "ライトボム"},
               {{0.4f, 0.6f}, 3, "トリプルボム"},
               {{0.6f, 0.8f}, 4, "ウインドボム"},
               {{0.8f, 1}, 5, "ロケットボム"}};
  Game& g = battleWithDad();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    nextMenu(g);
    setBooks(g, 73, 1, 0);
    g.BombNum[c.kind] = 2;
    attack(g, 7, {c.draw});
    EXPECT_EQ(g.form.Text3().text(), std::string("テキ6から") + c.name + "を一個盗んだ！");
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(g.BombNum[k], k == c.kind ? 3 : 0) << k;
    seen.reset();
  }
}

TEST_F(DadsTurn, SmallAmountsAreFlooredAndShownWhole) {
  // Her power is 0 and her hit 0, so his action meets the enemy as the case sets it.
  const struct {
    int act;
    std::vector<Range> after;
    int enemyHp, hp, maxHp;
    const char* line2;
    int enemyHpAfter, hpAfter;
  } cases[] = {
      {3, {}, 2, 10, 28, "テキ6のＨＰが３０％ダウン！", 1, 10},  // 1.4 floors to 1
      {1, {kAny, {0, 1 / 3.0f}, kAny}, 50, 10, 28, "テキ6に０ポイントのダメージをあたえた！", 50, 10},  // base 0
      {10, {}, 50, 28, 28, "zuのＨＰが９ポイント回復した！", 50, 28},  // at full HP the third is named all the same
      {10, {}, 50, 1, 2, "zuのＨＰが０ポイント回復した！", 50, 1},     // below 3 maximum HP the third is 0
      {3, {}, 1, 10, 28, "テキ6のＨＰが３０％ダウン！", 0, 10},  // 0.7 to 0: the battle is won, so last
  };
  Game& g = battleWithDad();
  setBooks(g, 0, 0, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line2);
    nextMenu(g);
    g.TosPow = 0;
    g.TekiHP = int16_t(c.enemyHp);
    g.TosHP = int16_t(c.hp);
    g.TosMaxHP = int16_t(c.maxHp);
    attack(g, c.act, c.after, {kAny, {0, 1 / 3.0f}});
    EXPECT_EQ(g.form.Text3().text(), c.line2);
    EXPECT_EQ(g.TekiHP, c.enemyHpAfter);
    EXPECT_EQ(g.TosHP, c.hpAfter);
    seen.reset();
    if (c.enemyHpAfter == 0) {
      nextTick(g);  // the enemy's tick finds it beaten
      EXPECT_EQ(g.SentouKaisu, 1);
    }
  }
}

TEST_F(DadsTurn, TheBubblisPlayEveryHitAfterTheEnemyIsBeaten) {
  Game& g = battleWithDad();
  setBooks(g, 72, 1, 0);
  nextMenu(g);
  g.TosPow = 0;
  g.TekiHP = 6;
  // Three hits; the first of 5 leaves 1 HP, the second beats the enemy.
  attack(g, 8, {{1 / 6.0f, 2 / 6.0f}, {0, 1 / 7.0f}, kAny, kAny}, {kAny, {0, 1 / 3.0f}});
  const std::vector<Lines> lines = seen->linesAfter(hitLine());
  int hits = 0;
  for (const Lines& l : lines)
    if (l.first == "バブリの攻撃！" && l.second.ends_with("ポイントのダメージをあたえた！")) ++hits;
  EXPECT_EQ(hits, 3);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[3].second, "テキ6に５ポイントのダメージをあたえた！");
  EXPECT_EQ(g.TekiHP, 0);
  EXPECT_EQ(seen->presentsAfter(hitLine()), 7 + 3 * 15);
  EXPECT_EQ(g.rng.draws(), drawsBefore + 3 + 4);
}

}  // namespace
}  // namespace veldara
