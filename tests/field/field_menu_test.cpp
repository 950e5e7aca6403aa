/*
 * Tests the field menu, which runs on Timer5 ticks once a field tick (Timer1) opens it with Esc,
 * Enter or pad button 1. The FieldMenu fixture starts a new game, opens the menu in SetUp and
 * drives it through helpers that tap keys on the headless host just before each Timer5_Timer call.
 * The tests cover cursor movement, which input wins when several are pressed, each command and a
 * whole scripted play. Most commands end back on the field, which expectBackOnTheField checks
 * through the timers and hidden windows; save and quit instead ends by throwing ProgramEnd.
 */
#include "field/field_menu.h"

#include <gtest/gtest.h>

#include <functional>

#include "field/about.h"
#include "field/field_mode.h"
#include "field/inventory.h"
#include "form/text_renderer.h"
#include "game_fixture.h"
#include "program/run.h"
#include "shell/input.h"
#include "shell/save_file.h"

namespace veldara {
namespace {

using test::GameFixture;

class FieldMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    g = &fx.startFrom(0);
    fx.confirmLines();
    // SetUp leaves the menu open, so each FieldMenu test begins with Timer5 armed and Timer1 off.
    open();
  }

  enum class Opener { Esc, Enter, ButtonOne };
  // Opens the menu as the player does on the field: the key or button held into a field tick
  // and let go while the menu waits for it.
  void open(Opener how = Opener::Esc) {
    // The release is set 0.05 s ahead so the input is still held during the field tick; the menu
    // then waits for the release, which moves host time past letGo.
    const double letGo = fx.host.now() + 0.05;
    if (how == Opener::ButtonOne) {
      fx.host.headlessPad().buttons = 1;
      // Button 1 is held now, and the pad buttons are set to drop back to 0 at letGo.
      fx.host.padButtons(0, letGo);
    } else {
      const Key k = how == Opener::Esc ? Key::Esc : Key::Enter;
      fx.host.keys().press(k);
      fx.host.keyUp(k, letGo);
    }
    // The field mode must be armed, or Timer1_Timer is not the tick that opens the menu.
    ASSERT_TRUE(g->form.Timer1.Enabled());
    Timer1_Timer(*g);
    ASSERT_TRUE(g->form.Timer5.Enabled());
    ASSERT_FALSE(g->form.Timer1.Enabled());
  }
  // One menu tick, the keys pressed and let go just before it.
  void tick(std::initializer_list<Key> keys = {}) {
    // Each key is pressed and released before the tick, so the menu never waits on a held key
    // here.
    for (Key k : keys) fx.tapNow(k);
    Timer5_Timer(*g);
  }
  // Moves the cursor down to `cursor`.
  void cursorTo(int cursor) {
    // The shown lines form a cycle of six, so at most six Downs reach any of them; a target the
    // cursor never lands on fails the assertion.
    for (int i = 0; i < 6 && g->MenuCursor != cursor; ++i) tick({Key::Down});
    ASSERT_EQ(g->MenuCursor, cursor);
  }
  // Opens the menu and carries out the command at `cursor` with Space.
  void choose(int cursor) {
    // Commands close the menu, so a second choose reopens it first.
    if (!g->form.Timer5.Enabled()) open();
    cursorTo(cursor);
    tick({Key::Space});
  }
  std::vector<int> shownCursors() {
    std::vector<int> shown;
    // Image1 22 to 31 are the cursor marks; the tests expect exactly one of them to be visible.
    for (int k = 22; k <= 31; ++k)
      if (g->form.Image1(k).visible()) shown.push_back(k);
    return shown;
  }
  // The menu and the message window are closed and the field mode runs.
  void expectBackOnTheField() {
    EXPECT_FALSE(g->form.Timer5.Enabled());
    EXPECT_TRUE(g->form.Timer1.Enabled());
    EXPECT_FALSE(g->form.Ap(4).visible());
    EXPECT_FALSE(g->form.Ap(1).visible());
    EXPECT_FALSE(g->form.Text1().visible());
    EXPECT_FALSE(g->form.Text3().visible());
  }

  GameFixture fx;
  Game* g = nullptr;
};

// The menu opens on cursor 31. Down steps 31 to 30, 29, 24, 23, 22 and wraps to 31, passing over
// 25 to 28. Up walks the same cycle the other way.
TEST_F(FieldMenu, TheCursorPassesOverTheHiddenLinesAndWrapsBothWays) {
  const struct {
    Key key;
    std::vector<int> visits;
  } cases[] = {
      {Key::Down, {30, 29, 24, 23, 22, 31}},
      {Key::Up, {22, 23, 24, 29, 30, 31}},
  };
  for (const auto& c : cases) {
    std::vector<int> visits;
    for (size_t i = 0; i < c.visits.size(); ++i) {
      tick({c.key});
      visits.push_back(g->MenuCursor);
      ASSERT_EQ(shownCursors(), std::vector<int>{g->MenuCursor});
    }
    EXPECT_EQ(visits, c.visits);
    EXPECT_TRUE(g->form.Timer5.Enabled());
  }
}

// A held Down moves 31 to 30 once, and the tick returns only after the release at start + 0.5.
TEST_F(FieldMenu, AHeldArrowMovesOnceAndWaitsForItsReleaseWhileTheStickMovesEveryTick) {
  const double start = fx.host.now();
  fx.host.keys().press(Key::Down);
  fx.host.keyUp(Key::Down, start + 0.5);
  tick();
  EXPECT_EQ(g->MenuCursor, 30);
  EXPECT_GE(fx.host.now(), start + 0.5);

  // As the visits show, stick direction 6 moves the cursor down each tick without waiting for a
  // release, and direction 4 moves it up.
  fx.host.headlessPad().direction = 6;
  std::vector<int> visits;
  const double held = fx.host.now();
  for (int i = 0; i < 3; ++i) {
    tick();
    visits.push_back(g->MenuCursor);
  }
  EXPECT_EQ(visits, (std::vector<int>{29, 24, 23}));
  // The stick spends only the fixed 0.05 s per move, with no release wait, so three ticks take
  // 0.15 s to within 1 ms.
  EXPECT_GE(fx.host.now() - held, 3 * 0.05);  // only the 0.05 s of each move
  EXPECT_LT(fx.host.now() - held, 3 * 0.05 + 0.001);
  fx.host.headlessPad().direction = 4;
  tick();
  EXPECT_EQ(g->MenuCursor, 24);
}

TEST_F(FieldMenu, ConfirmComesBeforeCancel) {
  const std::function<void()> confirms[] = {
      [&] { fx.tapNow(Key::Space); },
      [&] { fx.tapNow(Key::Enter); },
      [&] { fx.host.headlessPad().buttons = 1; },
  };
  // WaitType cycles through 0..3, so each accepted confirm on the wait line moves expected one
  // step, mod 4.
  int expected = g->WaitType;
  // openers[i] reopens the menu before pass i. The first pass never calls open, because the menu
  // opened in SetUp is still up.
  const Opener openers[] = {Opener::Esc, Opener::ButtonOne, Opener::Enter};  // the first: SetUp's
  for (size_t i = 0; i < std::size(confirms); ++i) {
    const auto& press = confirms[i];
    if (!g->form.Timer5.Enabled()) open(openers[i]);
    cursorTo(kMenuWaitCursor);
    // Esc and a confirm input are both pressed before the same tick; the confirm must run the
    // command rather than close the menu.
    fx.tapNow(Key::Esc);
    press();
    Timer5_Timer(*g);
    // Button 1 is held by the third confirm and would otherwise stay down into the next open.
    fx.host.headlessPad().buttons = 0;
    expected = (expected + 1) % 4;
    EXPECT_EQ(g->WaitType, expected);
    expectBackOnTheField();
  }
}

// Button 1 acts only alone, and so does button 2: both together are neither.
TEST_F(FieldMenu, ButtonsOneAndTwoTogetherNeitherChooseNorClose) {
  cursorTo(kMenuWaitCursor);
  const int waitType = g->WaitType;
  // 3 sets the bits of buttons 1 and 2 together.
  fx.host.headlessPad().buttons = 3;
  for (int i = 0; i < 3; ++i) tick();
  EXPECT_EQ(g->WaitType, waitType);
  EXPECT_TRUE(g->form.Timer5.Enabled());
  EXPECT_TRUE(g->form.Ap(4).visible());
  fx.host.headlessPad().buttons = 0;
  tick({Key::Esc});
  expectBackOnTheField();
  // On the field they do not open the menu either.
  fx.host.headlessPad().buttons = 3;
  Timer1_Timer(*g);
  EXPECT_FALSE(g->form.Timer5.Enabled());
  EXPECT_FALSE(g->form.Ap(4).visible());
  EXPECT_TRUE(g->form.Timer1.Enabled());
}

// Each cancel is held for 0.3 s; the tick must not return before the release.
TEST_F(FieldMenu, EscOrButtonTwoClosesTheMenuWhenLetGo) {
  const std::function<void()> cancels[] = {
      [&] {
        fx.host.keys().press(Key::Esc);
        fx.host.keyUp(Key::Esc, fx.host.now() + 0.3);
      },
      [&] {
        fx.host.headlessPad().buttons = 2;
        fx.host.padButtons(0, fx.host.now() + 0.3);
      },
  };
  for (const auto& press : cancels) {
    if (!g->form.Timer5.Enabled()) open();
    cursorTo(kMenuWaitCursor);
    const int waitType = g->WaitType;
    const int presents = fx.host.presents;
    const double start = fx.host.now();
    press();
    Timer5_Timer(*g);
    EXPECT_GE(fx.host.now(), start + 0.3);
    EXPECT_EQ(g->WaitType, waitType);  // no command ran
    EXPECT_EQ(fx.host.presents, presents + 1);
    EXPECT_EQ(g->Muki, 0);
    expectBackOnTheField();
  }
  // Closing the menu shows no message lines.
  EXPECT_TRUE(fx.lines.empty());
}

TEST_F(FieldMenu, TalkingToNobodyGetsTheCompanionsLineOnceHeTravelsAlong) {
  const struct {
    int16_t joined;
    const char* line;
  } cases[] = {{0, "その方向には誰もいない"}, {1, "dad「ここには何も仕掛けはないぞ。」"}};
  for (const auto& c : cases) {
    // RaidJoined picks the line: 0 gives the no-one-there line, 1 the companion's line.
    g->IventFlag[RaidJoined] = c.joined;
    fx.lines.clear();
    choose(kMenuTalkCursor);
    EXPECT_EQ(fx.lines, std::vector<std::string>{c.line});
    expectBackOnTheField();
  }
}

TEST_F(FieldMenu, ATalkThatStartedABossBattleLeavesTheFieldModeOff) {
  // A nonzero BossSen after the talk leaves both the field tick and the menu tick off.
  g->BossSen = 1;  // as a boss's talk leaves it
  choose(kMenuTalkCursor);
  EXPECT_FALSE(g->form.Timer5.Enabled());
  EXPECT_FALSE(g->form.Timer1.Enabled());
}

TEST_F(FieldMenu, WalkingSpeedTakesFourChoicesToComeBack) {
  for (int16_t first = 0; first <= 3; ++first) {
    g->WaitType = first;
    std::vector<int> types;
    for (int i = 0; i < 4; ++i) {
      const int presents = fx.host.presents;
      choose(kMenuWaitCursor);
      types.push_back(g->WaitType);
      EXPECT_EQ(fx.host.presents, presents + 2);  // the field without the menu, then again
      expectBackOnTheField();
    }
    // With first = 3, four choices give 0, 1, 2, 3, ending on the starting speed.
    EXPECT_EQ(types, (std::vector<int>{(first + 1) % 4, (first + 2) % 4, (first + 3) % 4, first}));
  }
  EXPECT_TRUE(fx.lines.empty());
}

TEST_F(FieldMenu, TheInventoryCountsBombsAndBooksInFullWidthDigits) {
  choose(kMenuInventoryCursor);
  EXPECT_EQ(fx.lines, (std::vector<std::string>{
                          "ミニマムボム０個 ／ ライトボム０個",
                          "トリプルボム０個 ／ ウインドボム０個",
                          "ロケットボム０個 ／ エネッセボム０個",
                          "ニプトボム０個 ／ ドライバボム０個",
                          "？？？？？？０個 ／ 「技」の本０冊",
                      }));
  expectBackOnTheField();

  // bombs[0] is not used: BombNum 1 to 9 are set. 32767, the int16_t maximum, must print in full.
  const int16_t bombs[] = {0, 1, 12, 6, 305, 7, 98, 32767, 2, 40};
  for (int k = 1; k <= 9; ++k) g->BombNum[k] = bombs[k];
  // The book count is 4, from these four flags only.
  for (int flag : {BookSpare, BookBubbliCall, BookLevelUp, BookTimeStop}) g->IventFlag[flag] = 1;
  g->IventFlag[RaidJoined] = 1;  // not a book
  g->IventFlag[70] = 1;          // nor this
  fx.lines.clear();
  choose(kMenuInventoryCursor);
  EXPECT_EQ(fx.lines, (std::vector<std::string>{
                          "ミニマムボム１個 ／ ライトボム１２個",
                          "トリプルボム６個 ／ ウインドボム３０５個",
                          "ロケットボム７個 ／ エネッセボム９８個",
                          "ニプトボム３２７６７個 ／ ドライバボム２個",
                          "？？？？？？４０個 ／ 「技」の本４冊",
                      }));
}

TEST_F(FieldMenu, ExamineFindsEveryUntakenItemOnTheCell) {
  // The item fields are map, column, row and bomb kind, so both items lie on map 0 at cell (11,
  // 9), where a new game starts. startFrom is called again so the game reads the changed world.
  fx.world.items[1] = {0, 11, 9, 2};
  fx.world.items[2] = {0, 11, 9, 5};
  g = &fx.startFrom(0);
  fx.lines.clear();
  choose(kMenuExamineCursor);
  EXPECT_EQ(fx.lines, (std::vector<std::string>{"zuは足元を調べた", "なんとライトボムを見つけた！",
                                                "なんとロケットボムを見つけた！"}));
  EXPECT_EQ(g->BombNum[2], 1);
  EXPECT_EQ(g->BombNum[5], 1);
  expectBackOnTheField();
  fx.lines.clear();
  // Finding an item marks it taken, so a second examine of the same cell finds nothing.
  choose(kMenuExamineCursor);
  EXPECT_EQ(fx.lines, (std::vector<std::string>{"zuは足元を調べた", "・・・が、何も見つからなかった。"}));
}

TEST_F(FieldMenu, AboutShowsTheTitleThenTheCreditsForTwoSeconds) {
  double confirmed = 0;
  auto player = fx.host.onIdle;
  // The wrapped idle handler keeps the player's confirming and records when it last ran, so the
  // credits' time on screen is measured from the last confirmation.
  fx.host.onIdle = [&](plat::HeadlessHost& h) {
    player(h);
    confirmed = h.now();
  };
  choose(kMenuAboutCursor);
  EXPECT_EQ(fx.lines, std::vector<std::string>{"Ｋｏｒｖａｎｅ ～ ゾルベクの野望"});
  EXPECT_EQ(g->form.Text1().text(), "島と友だちを守る、zuの小さな冒険");
  EXPECT_EQ(g->form.Text3().text(), "制作：ヴェルダラ工房　プレイありがとう！");
  const double shown = fx.host.now() - confirmed;
  EXPECT_GE(shown, 2.0);
  EXPECT_LT(shown, 2.1);
  expectBackOnTheField();
}

TEST(AboutCredits, EachLineFitsOneLineOfTheMessageWindow) {
  plat::TextRenderer text;
  for (std::string_view line : kCreditLines) {
    EXPECT_FALSE(line.empty());
    // Each credit line, measured with the renderer's {14.25, true} font, must be at most 417
    // pixels wide.
    EXPECT_LE(text.measure(std::string(line), {14.25, true}), 417) << line;
  }
}

TEST_F(FieldMenu, SaveAndQuitWritesTheGameAndEnds) {
  g->NoSave = 1;
  g->TosCoin = 77;
  g->BombNum[3] = 4;
  cursorTo(kMenuSaveCursor);
  fx.tapNow(Key::Space);
  try {
    // Saving ends the program by throwing ProgramEnd, so returning normally fails the test.
    Timer5_Timer(*g);
    FAIL() << "the program did not end";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.reason, ProgramEnd::Reason::Endmae);
  }
  EXPECT_EQ(g->NoSave, 0);
  // The file must match SaveFileText for the state as it is after saving, including NoSave reset
  // to 0.
  EXPECT_EQ(fx.world.readFile("save.dat"), SaveFileText(*g));
  EXPECT_NE(fx.world.readFile("save.dat").find("77,0,11,9"), std::string::npos);
  EXPECT_FALSE(g->form.Timer1.Enabled());
  EXPECT_FALSE(g->dd.started());
}

// A whole visit through the program's modes: the player walks off the town entrance and back
// on, buys a bomb, leaves, opens the menu with Esc and saves and quits.
TEST(Play, ANewGameVisitsTheTownThenSavesAndQuitsFromTheMenu) {
  GameFixture fx;
  Game& g = fx.startFrom(0);
  fx.confirmLines();
  g.EncountCnt = 20;
  const double t = fx.host.now();
  const struct {
    Key key;
    double at;
  } script[] = {
      {Key::Right, 0.5}, {Key::Left, 1.5},                                        // into the town
      {Key::Down, 2.5},  {Key::Down, 3.0},  {Key::Down, 3.5}, {Key::Space, 4.0},  // buy bomb 1
      {Key::Up, 5.0},    {Key::Space, 5.5},                                       // leave
      {Key::Esc, 6.5},   {Key::Up, 7.0},    {Key::Space, 7.5},                    // save and quit
  };
  // Each key is tapped for 0.02 s at its offset from t, in script order.
  for (const auto& s : script) fx.host.tap(s.key, t + s.at, 0.02);
  std::vector<int> modes;  // each change of the armed mode
  try {
    while (fx.host.now() < t + 20) {
      int armed = 0;
      // The armed mode is the lowest-numbered enabled timer, 1 to 5; 0 means none.
      for (int n = 1; n <= 5 && !armed; ++n)
        if (g.form.timer(n).Enabled()) armed = n;
      if (modes.empty() || modes.back() != armed) modes.push_back(armed);
      if (armed) Tick(g, armed);
      // Host time moves 0.01 s per loop; only the ProgramEnd from saving leaves the loop before 20
      // s.
      fx.host.waitUntil(fx.host.now() + 0.01);
    }
    FAIL() << "the program did not end";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.reason, ProgramEnd::Reason::Endmae);
  }
  // Modes go field, 4 for the town visit, field again, then 5 for the menu that saves.
  EXPECT_EQ(modes, (std::vector<int>{1, 4, 1, 5}));
  EXPECT_EQ(fx.lines, std::vector<std::string>{"zuはミニマムボムを買った。"});
  const std::string saved = fx.world.readFile("save.dat");
  // Only the save's first line, up to its '\r', is compared.
  EXPECT_EQ(saved.substr(0, saved.find('\r')), "28,28,21,17,10,0,11,9,0");
  EXPECT_EQ(g.BombNum[1], 1);
}

}  // namespace
}  // namespace veldara
