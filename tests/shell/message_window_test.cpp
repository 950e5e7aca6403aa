#include "shell/message_window.h"

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "shell/closing_wipe.h"
#include "shell/input.h"
#include "shell/vb_dsound.h"
#include "shell/waits.h"

namespace veldara {
namespace {

using test::GameFixture;

class MessageWindow : public ::testing::Test {
 protected:
  Game& start() {
    fx.world.writeSounds();
    return fx.startFrom(0);
  }
  // Runs TextMoving and says when it returned, on the host's clock.
  double textMoving(Game& g, const std::string& text) {
    g.MsgText = text;
    TextMoving(g);
    return fx.host.now();
  }
  int sound1(Game& g) {
    const auto& played = fx.host.headlessSound().played;
    return int(std::count(played.begin(), played.end(), SoundBuffer(g, Sound::Confirm)));
  }
  GameFixture fx;
};

TEST_F(MessageWindow, ALineWaitsForTheConfirmToBeReleasedPressedAndReleased) {
  Game& g = start();
  const double t = fx.host.now();
  fx.host.keys().press(Key::Space);  // held when the line shows: does not count
  fx.host.keyUp(Key::Space, t + 1);
  fx.host.tap(Key::Enter, t + 2);  // Enter never confirms a message
  fx.host.padButtons(3, t + 3);    // buttons 1 and 2 together are no confirm either
  fx.host.padButtons(0, t + 4);
  fx.host.keyDown(Key::Space, t + 5);
  fx.host.keyUp(Key::Space, t + 6);
  std::vector<bool> markShownWhileWaiting;
  fx.host.onIdle = [&](plat::HeadlessHost&) { markShownWhileWaiting.push_back(g.form.Label1().visible()); };
  const double returned = textMoving(g, "こんにちは");
  EXPECT_NEAR(returned - t, 6, 0.01);
  EXPECT_TRUE(std::all_of(markShownWhileWaiting.begin(), markShownWhileWaiting.end(), [](bool b) { return b; }));
  EXPECT_EQ(sound1(g), 1);
  EXPECT_FALSE(g.form.Label1().visible());
  EXPECT_EQ(g.form.Text1().text(), "");
  EXPECT_TRUE(g.form.Ap(1).visible());  // the caller closes the window
}

TEST_F(MessageWindow, ALineEmptiesLineTwoSoThatNothingShowsUnderIt) {
  Game& g = start();
  fx.host.composePictures = true;
  g.form.Ap(1).show();
  g.MsgText = "前の行";
  TextNotMoving(g);
  g.MsgText = "二行目の古い文";
  TextBNotMoving(g);
  fx.confirmLines();
  auto player = fx.host.onIdle;
  std::string lineTwo = "?";
  int litUnderLineOne = -1;  // pixels that are not black in line 2's box while the line waits
  fx.host.onIdle = [&](plat::HeadlessHost& h) {
    if (litUnderLineOne < 0) {
      lineTwo = g.form.Text3().text();
      litUnderLineOne = 0;
      for (int y = 291 + 48; y < 291 + 48 + 73; ++y)
        for (int x = 24; x < 24 + 417; ++x) litUnderLineOne += h.lastShown().at(x, y) != 0;
    }
    player(h);
  };
  g.MsgText = "新しい行";
  TextMoving(g);
  EXPECT_EQ(lineTwo, "");
  EXPECT_EQ(litUnderLineOne, 0);
  EXPECT_EQ(fx.lines, std::vector<std::string>{"新しい行"});
}

// Story lines that message line 1 once broke right before a full stop, a question mark or a
// closing bracket, shown in the window: each must look exactly as its rows written out with
// line ends, which the Japanese rules give.
TEST_F(MessageWindow, StoryLinesBreakByTheJapaneseRules) {
  struct Broken {
    std::string line;
    std::vector<std::string> rows;
  };
  const Broken lines[] = {
      // dad after the first boss
      {"dad「オレもできるかぎりのことはする。北へ向かおう。あの男をほうってはおけない。」",
       {"dad「オレもできるかぎりのことはする。北へ向かお", "う。あの男をほうってはおけない。」"}},
      // the ending: a monster of the closing roll, and three lines of the scene
      {"暗い所が好き。黒い体は暗やみと見分けがつかない。", {"暗い所が好き。黒い体は暗やみと見分けがつかな", "い。"}},
      {"dad「あれは・・・オレが飲まされたのと同じドリンクだ。」",
       {"dad「あれは・・・オレが飲まされたのと同じドリンク", "だ。」"}},
      {"davi「反省するまで、モンスターとして暮らすがよい。」", {"davi「反省するまで、モンスターとして暮らすがよ", "い。」"}},
      // the talk overheard on the floor below
      {"男１「そうだな。ところで、昨日盗んだ薬は効いたのか？」",
       {"男１「そうだな。ところで、昨日盗んだ薬は効いたの", "か？」"}},
      // talks
      {"落石があったみたいで、街へ帰れなくなってしまった。", {"落石があったみたいで、街へ帰れなくなってしまっ", "た。"}},
      {"ゾルベク「dadなら、きみの目の前にいるではないか。」", {"ゾルベク「dadなら、きみの目の前にいるではない", "か。」"}},
      {"謎の人形「モンスターを使ってこの島を征服するのさ。北の工場から流れる水を飲んだ動物は、みんなゾルベク様の言いな"
       "りになるんだ。」",
       {"謎の人形「モンスターを使ってこの島を征服するの", "さ。北の工場から流れる水を飲んだ動物は、みんなゾ",
        "ルベク様の言いなりになるんだ。」"}},
      {"ゾルベク「いいだろう。薬の代金を払ってくれたらな。」", {"ゾルベク「いいだろう。薬の代金を払ってくれたら", "な。」"}},
  };
  Game& g = start();
  fx.host.composePictures = true;
  g.form.Ap(1).show();
  auto shown = [&](const std::string& text) {
    g.MsgText = text;
    TextNotMoving(g);
    return fx.host.lastShown().pixels;
  };
  const auto empty = shown("");
  for (const Broken& b : lines) {
    std::string written;
    for (const std::string& row : b.rows) written += (written.empty() ? "" : "\n") + row;
    const auto picture = shown(b.line);
    EXPECT_NE(picture, empty) << b.line;
    EXPECT_EQ(picture, shown(written)) << b.line;
  }
}

TEST_F(MessageWindow, ButtonOneAloneConfirms) {
  Game& g = start();
  const double t = fx.host.now();
  fx.host.padButtons(1, t + 1);
  fx.host.padButtons(0, t + 2);
  EXPECT_NEAR(textMoving(g, "x") - t, 2, 0.01);
}

TEST_F(MessageWindow, LinesWithoutWaitWriteLineOneAndLineTwo) {
  Game& g = start();
  g.form.Text3().setText("old");
  g.MsgText = "一行目";
  TextNotMoving(g);
  EXPECT_EQ(g.form.Text1().text(), "一行目");
  EXPECT_EQ(g.form.Text3().text(), "");
  g.MsgText = "二行目";
  TextBNotMoving(g);
  EXPECT_TRUE(g.form.Text3().visible());
  EXPECT_EQ(g.form.Text3().text(), "二行目");
  EXPECT_EQ(g.form.Text1().text(), "一行目");
}

TEST_F(MessageWindow, TheStatusPanelShowsPlainDigits) {
  Game& g = start();
  g.TosHP = 0;
  g.TosCoin = -5;
  HPSousa(g);
  EXPECT_EQ(g.form.Stata(0).text(), "0");
  EXPECT_EQ(g.form.Stata(4).text(), "-5");
}

TEST_F(MessageWindow, WaitsMeasureTheClock) {
  Game& g = start();
  double t = fx.host.now();
  WaitTime(g, 0);
  EXPECT_GT(fx.host.now(), t);
  EXPECT_LT(fx.host.now() - t, 0.001);
  t = fx.host.now();
  WaitTime(g, -7);
  EXPECT_LT(fx.host.now() - t, 0.001);
  t = fx.host.now();
  WaitTime(g, 50);
  EXPECT_GT(fx.host.now() - t, 0.5);
  EXPECT_LT(fx.host.now() - t, 0.501);
}

TEST_F(MessageWindow, TheClosingWipeGrowsFromTheMiddleAndItsLastStepDrawsNothing) {
  Game& g = start();
  g.dd.ddClear(0, 0);
  std::vector<std::pair<int, int>> filledRows;  // first and last filled row of each step
  std::vector<double> presentedAt;
  fx.host.onPresent = [&](const plat::Surface&) {
    presentedAt.push_back(fx.host.now());
    const plat::Surface& back = *g.dd.surface(0);
    int first = -1, last = -1;
    for (int y = 0; y < back.height; ++y)
      if (back.at(250, y) == 0xFF0000u) {
        if (first < 0) first = y;
        last = y;
      }
    filledRows.emplace_back(first, last);
  };
  const double t = fx.host.now();
  ClosingWipe(g, [](int) { return 255; });
  ASSERT_EQ(filledRows.size(), 23u);
  EXPECT_EQ(filledRows[0], std::make_pair(220, 239));
  EXPECT_EQ(filledRows[21], std::make_pair(10, 449));
  EXPECT_EQ(filledRows[22], std::make_pair(10, 449));
  EXPECT_EQ(g.dd.surface(0)->at(500, 230), 0u);  // x runs 0..499
  // Each step is a present (one display refresh) and a wait of 0.02 s.
  const double step = 1 / 60.0 + 0.02;
  ASSERT_EQ(presentedAt.size(), 23u);
  EXPECT_NEAR(presentedAt[0] - t, 1 / 60.0, 0.0001);
  for (size_t k = 1; k < 23; ++k) EXPECT_NEAR(presentedAt[k] - presentedAt[k - 1], step, 0.0001) << k;
  EXPECT_NEAR(fx.host.now() - presentedAt[22], 0.02, 0.0001);
}

}  // namespace
}  // namespace veldara
