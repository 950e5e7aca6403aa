/*
 * Checks the town screen that HomeTown opens and Timer4_Timer runs: the menu cursors 12 to 21,
 * resting, the bomb shop, rumours, pad and keyboard input, how the view is drawn, and leaving back
 * to the field. SetUp starts a new game on the entrance, map 0 (11, 9). tick taps the given keys
 * just before one town tick, and cursorTo presses Down until the cursor matches. Down lowers the
 * cursor and wraps from 12 to 21, so at most ten presses reach any cursor. Tests that open the
 * town more than once leave it through kTownLeaveCursor each time, so the next HomeTown starts
 * from the field.
 */
#include "field/town.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "field/field_drawing.h"
#include "field/shop.h"
#include "game_fixture.h"
#include "played_sounds.h"
#include "shell/input.h"
#include "shell/message_window.h"

namespace veldara {
namespace {

using test::GameFixture;
using test::SoundsPlayed;

class Town : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.world.writeSounds();
    // A new game: the heroine on the town entrance, map 0 (11, 9).
    g = &fx.startFrom(0);
    // Lines shown while in town are confirmed by the fixture and recorded in fx.lines.
    fx.confirmLines();
  }

  // One town tick, the keys pressed and let go just before it.
  void tick(std::initializer_list<Key> keys = {}) {
    for (Key k : keys) fx.tapNow(k);
    Timer4_Timer(*g);
  }
  // Moves the cursor down to `cursor`.
  void cursorTo(int cursor) {
    // The limit of 10 matches the ten cursors; if the cursor never matches, the assertion stops
    // the test.
    for (int i = 0; i < 10 && g->MenuCursor != cursor; ++i) tick({Key::Down});
    ASSERT_EQ(g->MenuCursor, cursor);
  }
  // Carries out the line under the cursor with Space.
  void confirm() { tick({Key::Space}); }

  // The town's cursors that show.
  std::vector<int> shownCursors() {
    std::vector<int> shown;
    // Cursor images 12 to 21 are the town menu's; the tests expect exactly one of them shown at a
    // time.
    for (int k = 12; k <= 21; ++k)
      if (g->form.Image1(k).visible()) shown.push_back(k);
    return shown;
  }
  // The sounds played.
  std::vector<Sound> soundsPlayed() { return SoundsPlayed(*g, fx.host.headlessSound().played); }

  GameFixture fx;
  Game* g = nullptr;
};

TEST_F(Town, EveryVisitOpensOnRestWithEveryLineShown) {
  // The second visit shows that leaving resets the menu: HomeTown always starts on the rest
  // cursor, wherever the cursor was left.
  for (int visit = 0; visit < 2; ++visit) {
    HomeTown(*g);
    EXPECT_TRUE(g->form.Timer4.Enabled());
    EXPECT_FALSE(g->form.Timer1.Enabled());
    EXPECT_TRUE(g->form.Ap(3).visible());
    EXPECT_TRUE(g->form.Ap(1).visible());
    for (int k = 11; k <= 28; ++k) EXPECT_TRUE(g->form.Text2(k).visible()) << k;
    EXPECT_EQ(g->MenuCursor, kTownRestCursor);
    EXPECT_EQ(shownCursors(), std::vector<int>{kTownRestCursor});
    // Walk the cursor to "街を出る" and leave: the next visit starts on "家で休む" again.
    cursorTo(kTownLeaveCursor);
    confirm();
    EXPECT_FALSE(g->form.Timer4.Enabled());
  }
  EXPECT_TRUE(fx.lines.empty());
}

TEST_F(Town, TheViewIsTileZeroUnderTheTownPicture) {
  // A town picture of stripes, every third column transparent, whatever the stored one shows.
  plat::Surface& town = *g->dd.surface(g->Surf[24]);
  ASSERT_EQ(town.width, 360);
  ASSERT_EQ(town.height, 300);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 360; ++x) town.at(x, y) = x % 3 == 0 ? town.colorKey : 0x102030u + uint32_t(x + 7 * y);
  const int presents = fx.host.presents;
  HomeTown(*g);
  EXPECT_EQ(fx.host.presents, presents + 1);
  const plat::Surface& back = *g->dd.surface(0);
  const plat::Surface& sheet = *g->dd.surface(g->Surf[2]);
  auto tileZero = [&](int x, int y) {
    // The cell of pixel (x, y) and the tile's pixel there; black where the tile is transparent.
    const int i = (x + 42) % 32, j = (y + 30) % 32;
    const uint32_t p = sheet.at(32 * g->TileSx[0] + i, 32 * g->TileSy[0] + j);
    // A colour-key pixel of tile 0 is expected to show as black (0).
    return p == sheet.colorKey ? 0u : p;
  };
  auto inPicture = [&](int x, int y) { return x < 360 && y < 300 && town.at(x, y) != town.colorKey; };
  auto expected = [&](int x, int y) { return inPicture(x, y) ? town.at(x, y) : tileZero(x, y); };
  int pictureSeen = 0;
  for (int y = 2; y < 450; y += 7)
    for (int x = 0; x < 470; x += 7) {
      ASSERT_EQ(back.at(x, y), expected(x, y)) << x << "," << y;
      pictureSeen += inPicture(x, y);
    }
  // Sampling every 7 px over 470 × 448 must land inside the picture often enough for the test to
  // have checked it.
  EXPECT_GT(pictureSeen, 100);
  // The heroine is not drawn in the town.
  for (int y = CellY(9); y < CellY(10); ++y)
    for (int x = CellX(11); x < CellX(12); ++x) ASSERT_EQ(back.at(x, y), expected(x, y)) << x << "," << y;
}

TEST_F(Town, TheCursorWrapsAtBothEnds) {
  struct Case {
    int from;
    std::function<void()> press;
    int to;
  };
  auto key = [&](Key k) { return [this, k] { fx.tapNow(k); }; };
  // Pad direction 4 acts like Up and 6 like Down; 5 is set after each tick so the stick rests for
  // the next ticks.
  auto stick = [&](int code) { return [this, code] { fx.host.headlessPad().direction = code; }; };
  const Case cases[] = {
      {21, key(Key::Up), 12},  {12, key(Key::Down), 21}, {21, key(Key::Down), 20}, {15, key(Key::Up), 16},
      {21, stick(4), 12},      {12, stick(6), 21},       {19, stick(6), 18},
  };
  for (const Case& c : cases) {
    HomeTown(*g);
    cursorTo(c.from);
    c.press();
    Timer4_Timer(*g);
    fx.host.headlessPad().direction = 5;
    EXPECT_EQ(g->MenuCursor, c.to) << c.from;
    EXPECT_EQ(shownCursors(), std::vector<int>{c.to}) << c.from;
    // Each case leaves the town, so the next HomeTown starts again on the rest cursor.
    cursorTo(kTownLeaveCursor);
    confirm();
  }
}

TEST_F(Town, UpAndDownInOneTickMoveUpAndBackDown) {
  HomeTown(*g);
  const double start = fx.host.now();
  // Both keys act in the one tick: Up wraps the cursor from 21 to 12, then Down wraps it back from
  // 12 to 21.
  tick({Key::Up, Key::Down});
  EXPECT_EQ(g->MenuCursor, kTownRestCursor);
  EXPECT_EQ(shownCursors(), std::vector<int>{kTownRestCursor});
  // The tick takes 0.1 s, the two 0.05 s cursor waits, and nothing more.
  EXPECT_GE(fx.host.now() - start, 0.1);  // two moves of 0.05 s each, and nothing more
  EXPECT_LT(fx.host.now() - start, 0.1 + 0.001);
}

TEST_F(Town, AHeldKeyMovesTheCursorOnEveryTick) {
  HomeTown(*g);
  fx.host.keys().press(Key::Down);
  std::vector<int> seen;
  std::vector<double> took;  // each move waits 0.05 s, and no tick waits for the key
  for (int i = 0; i < 4; ++i) {
    const double t = fx.host.now();
    tick();
    // Rounding to 0.0001 s makes each tick's time compare exactly with 0.05.
    took.push_back(std::round((fx.host.now() - t) * 1e4) / 1e4);
    seen.push_back(g->MenuCursor);
  }
  // From the rest cursor 21 a held Down moves the cursor one line per tick, with no wait for a
  // release.
  EXPECT_EQ(seen, (std::vector<int>{20, 19, 18, 17}));
  EXPECT_EQ(took, std::vector<double>(4, 0.05));
}

TEST_F(Town, BuyingWithExactlyThePriceLeavesNoCoinsAndOneCoinShortIsRefused) {
  const int prices[] = {0, 10, 20, 35, 87, 116, 310, 310};
  const char* names[] = {"", "ミニマムボム", "ライトボム", "トリプルボム", "ウインドボム", "ロケットボム",
                         "エネッセボム", "ニプトボム"};
  HomeTown(*g);
  // The price lines are for the eye only: the shop charges its own prices.
  for (int k = 22; k <= 28; ++k) g->form.Text2(k).setText("1");
  for (int kind = 1; kind <= 7; ++kind) {
    ASSERT_EQ(ShopPrice(kind), prices[kind]);
    // Bomb kind k sits k lines below the leave cursor: kind 1 at 18, kind 7 at 12.
    cursorTo(kTownLeaveCursor - kind);
    const std::string name = names[kind];

    // One coin short is refused, and the coins, the bomb count and the coin panel Stata(4) are all
    // left untouched; "?" shows the panel was not rewritten.
    g->TosCoin = int16_t(prices[kind] - 1);
    g->form.Stata(4).setText("?");
    fx.lines.clear();
    confirm();
    EXPECT_EQ(fx.lines, std::vector<std::string>{"残念だがコインがたりないようじゃの。"}) << kind;
    EXPECT_EQ(g->TosCoin, prices[kind] - 1);
    EXPECT_EQ(g->BombNum[kind], 0);
    EXPECT_EQ(g->form.Stata(4).text(), "?");

    // Exactly the price is enough: the coins drop to 0, one bomb is added and the panel is
    // rewritten to "0".
    g->TosCoin = int16_t(prices[kind]);
    fx.lines.clear();
    confirm();
    EXPECT_EQ(fx.lines, std::vector<std::string>{"zuは" + name + "を買った。"}) << kind;
    EXPECT_EQ(g->TosCoin, 0);
    EXPECT_EQ(g->BombNum[kind], 1);
    EXPECT_EQ(g->form.Stata(4).text(), "0");
    EXPECT_TRUE(g->form.Timer4.Enabled());
    // Back to the top for the next kind.
    cursorTo(kTownRestCursor);
  }
  // Bomb kinds 8 and 9 are not for sale here and stay at 0.
  EXPECT_EQ(g->BombNum[8], 0);
  EXPECT_EQ(g->BombNum[9], 0);
}

TEST_F(Town, AtTheTopOfTheBombCountsRangeTheShopSaysSoAndKeepsTheCoins) {
  HomeTown(*g);
  cursorTo(18);
  g->TosCoin = 30000;
  // 32767 is the int16_t maximum, so the shop refuses rather than let the count overflow, and
  // keeps the coins.
  g->BombNum[1] = 32767;
  g->form.Stata(4).setText("?");
  confirm();
  EXPECT_EQ(fx.lines, std::vector<std::string>{"残念だがこれ以上は持てんようじゃの。"});
  EXPECT_EQ(g->BombNum[1], 32767);
  EXPECT_EQ(g->TosCoin, 30000);
  EXPECT_EQ(g->form.Stata(4).text(), "?");
  // One below the top the last one is sold.
  g->BombNum[1] = 32766;
  fx.lines.clear();
  confirm();
  EXPECT_EQ(fx.lines, std::vector<std::string>{"zuはミニマムボムを買った。"});
  EXPECT_EQ(g->BombNum[1], 32767);
  EXPECT_EQ(g->TosCoin, 29990);
}

TEST_F(Town, RestingHealsFullyWithBothLinesAndSoundSevenEvenAtFullHp) {
  // Full HP comes first, showing that resting plays both lines and the Confirm, Heal, Confirm
  // sounds even when there is nothing to heal.
  for (int hp : {28, 5}) {
    g->TosMaxHP = 28;
    g->TosHP = int16_t(hp);
    fx.lines.clear();
    fx.host.headlessSound().played.clear();
    HomeTown(*g);
    confirm();
    EXPECT_EQ(fx.lines, (std::vector<std::string>{"zuは家で休んだ・・・", "体力が回復した！"})) << hp;
    EXPECT_EQ(soundsPlayed(), (std::vector{Sound::Confirm, Sound::Heal, Sound::Confirm})) << hp;
    EXPECT_EQ(g->TosHP, 28);
    EXPECT_EQ(g->form.Stata(0).text(), "28");
    EXPECT_TRUE(g->form.Timer4.Enabled());
    cursorTo(kTownLeaveCursor);
    confirm();
  }
}

TEST_F(Town, CoinsBombsAndHitPointsChangeOnlyAfterTheLineIsConfirmed) {
  std::vector<std::string> seen;  // at each line as it waits: the line, the values, the panel
  auto player = fx.host.onIdle;
  fx.host.onIdle = [&](plat::HeadlessHost& h) {
    // Records one entry per waiting line: Label1 shows the line waits, and skipping while Space is
    // down keeps the press that confirms it from adding a second entry.
    if (g->form.Label1().visible() && !h.keys().isDown(Key::Space))
      seen.push_back(g->form.Text1().text() + " coins " + std::to_string(g->TosCoin) + "/" +
                     g->form.Stata(4).text() + " bombs " + std::to_string(g->BombNum[1]) + " hp " +
                     std::to_string(g->TosHP) + "/" + g->form.Stata(0).text());
    player(h);
  };
  g->TosHP = 5;
  HPSousa(*g);
  HomeTown(*g);
  confirm();  // rest
  cursorTo(18);
  confirm();  // buy bomb 1 for 10 of the 20 coins
  // HP rises to 28 only after the second rest line is confirmed, and the coins and bomb change
  // only after the purchase line: each entry still shows the values from before the line.
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "zuは家で休んだ・・・ coins 20/20 bombs 0 hp 5/5",
                      "体力が回復した！ coins 20/20 bombs 0 hp 5/5",
                      "zuはミニマムボムを買った。 coins 20/20 bombs 0 hp 28/28",
                  }));
  EXPECT_EQ((std::vector<int>{g->TosCoin, g->BombNum[1], g->TosHP}), (std::vector<int>{10, 1, 28}));
  EXPECT_EQ(g->form.Stata(4).text(), "10");
}

TEST_F(Town, ARumourIsLineFloorOf11TimesOneDraw) {
  // The eleven rumours by index.
  const std::string rumours[11] = {
      "davi博士には、ニプト、ドライバ、エネッセという三人の助手がいるそうだ。",
      "ボムを人に向かって投げちゃいけないよ。",
      "davi博士の研究所は、南東の砂漠にあるらしい。",
      "店で売っていないボムもあるんだ。街の外を調べてみると見つかるかもね。",
      "ゾルベクはいったい何をたくらんでいるんだろう。",
      "davi博士の発明したパワーアップドリンクが盗まれたらしい。ちゃんとしまっておけばいいのに。",
      "最近は島の外から来る人が増えたね。ゾルベクもその一人さ。",
      "ゾルベクが地下に基地を作っているといううわさだ。本当かな？",
      "最近、モンスターが人をおそうようになった。どうしてだろう。",
      "北へ行った友達が帰ってこないんだ。何かあったのかな。",
      "ぼくだって、バブリくらいなら倒せるもんね！",
  };
  HomeTown(*g);
  cursorTo(kTownRumourCursor);
  std::set<int> heard;
  for (int i = 0; i < 80; ++i) {
    // A copy of the generator predicts the rumour's draw without using it; for example a draw of
    // 0.5 gives int(5.5) = 5, the sixth rumour.
    Random next = g->rng;  // the draw the rumour will take
    const int expected = int(11.0 * double(next()));
    const uint64_t draws = g->rng.draws();
    fx.lines.clear();
    confirm();
    EXPECT_EQ(fx.lines, std::vector<std::string>{rumours[expected]}) << expected;
    // A rumour takes exactly one draw from the game's generator.
    EXPECT_EQ(g->rng.draws(), draws + 1);
    heard.insert(expected);
  }
  // Eighty rumours are enough here to hear each of the eleven at least once.
  EXPECT_EQ(heard.size(), 11u);
}

TEST_F(Town, EscEnterAndButtonTwoDoNothing) {
  const std::function<void()> inputs[] = {
      [&] { fx.tapNow(Key::Esc); },
      [&] { fx.tapNow(Key::Enter); },
      [&] { fx.host.headlessPad().buttons = 2; },
  };
  HomeTown(*g);
  for (const auto& press : inputs) {
    press();
    Timer4_Timer(*g);
    // The pad button is let go after each tick, so the next input starts from no buttons held.
    fx.host.headlessPad().buttons = 0;
    EXPECT_EQ(g->MenuCursor, kTownRestCursor);
    EXPECT_TRUE(g->form.Timer4.Enabled());
    EXPECT_FALSE(g->form.Timer1.Enabled());
    EXPECT_FALSE(g->form.Timer5.Enabled());
  }
  EXPECT_TRUE(fx.lines.empty());
  // None of the three inputs played a sound or showed a line, so each was ignored and did not
  // merely cancel.
  EXPECT_TRUE(fx.host.headlessSound().played.empty());
}

TEST_F(Town, ButtonOneConfirmsTheLineAndEachMessage) {
  // Without the fixture's idle handler the lines are confirmed only by the pad schedule below.
  fx.host.onIdle = nullptr;
  g->TosHP = 3;
  HomeTown(*g);
  // Button 1 held chooses "家で休む"; each of the two lines then takes a release, press, release.
  fx.host.headlessPad().buttons = 1;
  const double t = fx.host.now();
  // From t: release at 0.1, press at 0.3, release at 0.5, press at 0.7 and release at 0.8; each of
  // the two rest lines takes a press between two releases.
  for (double at : {0.1, 0.3, 0.5, 0.7}) fx.host.padButtons(at == 0.3 || at == 0.7 ? 1 : 0, t + at);
  fx.host.padButtons(0, t + 0.8);
  Timer4_Timer(*g);
  EXPECT_EQ(soundsPlayed(), (std::vector{Sound::Confirm, Sound::Heal, Sound::Confirm}));
  EXPECT_EQ(g->TosHP, g->TosMaxHP);
  // The one tick returns only after the last release at 0.8 s, so it waited for both lines.
  EXPECT_GE(fx.host.now(), t + 0.8);
}

TEST_F(Town, LeavingGivesTheFieldBackWithTheHeroineOnTheEntranceFacingTheWaySheCame) {
  // She came in walking right, on her other walking frame.
  g->LastMuki = 2;
  // Ashi -1 is the other walking frame; leaving must keep both it and the facing.
  g->Ashi = -1;
  HomeTown(*g);
  cursorTo(kTownLeaveCursor);
  const int presents = fx.host.presents;
  confirm();
  EXPECT_FALSE(g->form.Timer4.Enabled());
  EXPECT_TRUE(g->form.Timer1.Enabled());
  EXPECT_FALSE(g->form.Ap(3).visible());
  EXPECT_FALSE(g->form.Ap(1).visible());
  for (int k = 12; k <= 28; ++k) EXPECT_FALSE(g->form.Text2(k).visible()) << k;
  EXPECT_TRUE(shownCursors().empty());
  EXPECT_EQ((std::vector<int>{g->MapNo, g->PosX, g->PosY, g->LastMuki, g->Ashi}),
            (std::vector<int>{0, 11, 9, 2, -1}));
  // Leaving draws the field once.
  EXPECT_EQ(fx.host.presents, presents + 1);
  // The field is drawn with her on the entrance cell, facing right on frame column 0.
  const plat::Surface& back = *g->dd.surface(0);
  const plat::Surface& sheet = *g->dd.surface(g->Surf[3]);
  int drawn = 0;
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 32; ++i) {
      // Row 32 of sheet Surf[3] holds the right-facing frames; columns 0 to 31 are frame column 0,
      // and colour-key pixels are skipped because they leave the background showing.
      const uint32_t p = sheet.at(i, 32 + j);
      if (p == sheet.colorKey) continue;
      ASSERT_EQ(back.at(CellX(11) + i, CellY(9) + j), p) << i << "," << j;
      ++drawn;
    }
  // Requiring more than 50 drawn pixels keeps a mostly transparent frame from passing the check
  // unnoticed.
  EXPECT_GT(drawn, 50);
}

}  // namespace
}  // namespace veldara
