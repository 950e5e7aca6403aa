// The title's two buttons as the window system's push buttons: the keyboard focus, Tab and the
// arrow keys, Space and Enter, and the mouse's hover and press, each seen in the window's picture.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "program/run.h"
#include "program/startup.h"

namespace veldara {
namespace {

using plat::Key;
using test::GameFixture;

constexpr int kButtonX = 184;
constexpr int kButtonY[] = {168, 256};
constexpr uint32_t kPressedEdge = 0x404040;  // the top-left edge of a sunken button
constexpr uint32_t kHotFace = 0xE8E5DF;      // the face of a button under the mouse
constexpr int kSavedMap = 3;

class TitleButtons : public ::testing::Test {
 protected:
  // A fresh title, with or without a saved game to continue.
  void title(bool savedGame) {
    fixture = std::make_unique<GameFixture>();
    host().composePictures = true;  // the buttons are looked at in the shown picture
    if (savedGame) fixture->world.save = {12, 28, 21, 17, 20, kSavedMap, 4, 5, 0};
    fixture->world.save.resize(98);
    g = &fixture->loadTitle();
    // As the run loop has it.
    g->window.onClick = [this](int index) { Command1_Click(*g, index); };
    g->window.show();
  }
  plat::HeadlessHost& host() { return fixture->host; }

  // A key goes down or up as the window system tells it, and the window takes the message.
  void key(Key k, bool down) {
    const double t = host().now();
    if (down)
      host().keyDown(k, t);
    else
      host().keyUp(k, t);
    host().waitUntil(t + 0.001);
    g->window.pump();
  }
  void press(Key k) {
    key(k, true);
    key(k, false);
  }
  // The mouse's left button at (x, y): 1 down, -1 up, 0 only moved there.
  void mouse(int x, int y, int button) {
    const double t = host().now();
    if (button > 0) host().mouseDown(x, y, t);
    if (button < 0) host().mouseUp(x, y, t);
    if (button == 0) host().mouseMove(x, y, t);
    host().waitUntil(t + 0.001);
    g->window.pump();
  }

  uint32_t pixel(int x, int y) { return host().lastShown().at(x, y); }
  // The button whose dotted focus frame shows (a dot four pixels inside its top-left corner).
  int focusMark() {
    int marked = -1;
    for (int i = 0; i < 2; ++i)
      if (pixel(kButtonX + 4, kButtonY[i] + 4) == 0) marked = marked < 0 ? i : 2;
    return marked;
  }
  bool looksPressed(int i) { return pixel(kButtonX, kButtonY[i]) == kPressedEdge; }
  bool looksHot(int i) { return pixel(kButtonX + 10, kButtonY[i] + 16) == kHotFace; }
  bool started() { return g->form.Timer1.Enabled(); }

  std::unique_ptr<GameFixture> fixture;
  Game* g = nullptr;
};

TEST_F(TitleButtons, TheFocusStartsOnNewGameAndTabAndTheArrowsMoveIt) {
  struct Case {
    std::vector<Key> keys;  // Key::Shift stands for Shift+Tab
    int focus;
  } cases[] = {{{}, 0},
               {{Key::Tab}, 1},
               {{Key::Tab, Key::Tab}, 0},
               {{Key::Shift}, 1},
               {{Key::Tab, Key::Shift}, 0},
               {{Key::Down}, 1},
               {{Key::Right}, 1},
               {{Key::Up}, 1},
               {{Key::Left}, 1},
               {{Key::Down, Key::Up}, 0}};
  for (const Case& c : cases) {
    title(true);
    for (Key k : c.keys) {
      if (k == Key::Shift) key(Key::Shift, true);
      press(k == Key::Shift ? Key::Tab : k);
      if (k == Key::Shift) key(Key::Shift, false);
    }
    EXPECT_EQ(focusMark(), c.focus) << c.keys.size();
    EXPECT_FALSE(started());
  }
}

TEST_F(TitleButtons, SpaceOrEnterPressesTheFocusedButtonAndItsReleaseClicksIt) {
  for (Key k : {Key::Space, Key::Enter}) {
    title(true);
    press(Key::Tab);
    key(k, true);
    EXPECT_TRUE(looksPressed(1));
    EXPECT_FALSE(looksPressed(0));
    EXPECT_FALSE(started());
    key(k, false);
    ASSERT_TRUE(started());
    EXPECT_FALSE(g->form.Command1(1).shown());
    EXPECT_EQ(g->MapNo, kSavedMap);  // the saved game continues
  }
}

TEST_F(TitleButtons, AGreyedContinueTakesNoFocus) {
  title(false);
  for (Key k : {Key::Tab, Key::Down, Key::Right, Key::Up}) {
    press(k);
    EXPECT_EQ(focusMark(), 0);
  }
  host().onIdle = fixture->linePlayer(nullptr);  // through the opening story
  press(Key::Space);
  ASSERT_TRUE(started());
  EXPECT_EQ(g->MapNo, 0);  // a new game
}

TEST_F(TitleButtons, AButtonGreyedForAWhileHasTheFocusBackOnceItTakesItAgain) {
  // The window paints the greyed button in between, which moves no focus.
  title(true);
  press(Key::Tab);
  g->form.Command1(1).setEnabled(false);
  g->window.pump();
  g->form.Command1(1).setEnabled(true);
  g->window.pump();
  ASSERT_EQ(focusMark(), 1);
  press(Key::Space);
  ASSERT_TRUE(started());
  EXPECT_EQ(g->MapNo, kSavedMap);
}

TEST_F(TitleButtons, TheMouseLightsAButtonPressesItAndClicksOnlyWhereItIsLetGo) {
  title(true);
  const int x = kButtonX + 120, y0 = kButtonY[0] + 16, y1 = kButtonY[1] + 16;
  EXPECT_FALSE(looksHot(0));
  mouse(x, y0, 0);
  EXPECT_TRUE(looksHot(0));
  EXPECT_FALSE(looksHot(1));
  // Down on "つづきから": it sinks and takes the focus; dragged off, it stands up again.
  mouse(x, y1, 1);
  EXPECT_TRUE(looksPressed(1));
  EXPECT_EQ(focusMark(), 1);
  mouse(x, y0, 0);
  EXPECT_FALSE(looksPressed(1));
  EXPECT_FALSE(looksHot(0));  // another button held: no hover here
  mouse(x, y0, -1);
  EXPECT_FALSE(started());
  EXPECT_TRUE(looksHot(0));
  mouse(x, y1, 1);
  mouse(x, y1, -1);
  ASSERT_TRUE(started());
  EXPECT_EQ(g->MapNo, kSavedMap);
}

TEST_F(TitleButtons, KeysOfThePlayerReachTheButtonsOnTheRunningGamesPath) {
  fixture = std::make_unique<GameFixture>();
  fixture->world.save = {12, 28, 21, 17, 20, kSavedMap, 4, 5, 0};
  fixture->world.save.resize(98);
  Game& game = fixture->make();
  const double t = host().now();
  host().tap(Key::Right, t + 0.5);
  host().tap(Key::Enter, t + 1.0);
  host().requestClose(t + 2.0);
  EXPECT_EQ(RunGame(game), ProgramEnd::Reason::FormUnload);
  EXPECT_EQ(game.MapNo, kSavedMap);
  EXPECT_EQ(game.PosX, 4);
  EXPECT_TRUE(game.form.Ap(0).visible());
}

}  // namespace
}  // namespace veldara
