#include <gtest/gtest.h>

#include "game_fixture.h"
#include "shell/vb_dsound.h"

namespace veldara {
namespace {

using test::GameFixture;

TEST(Sound, WithoutADeviceTheWarningShowsOnceAndTheGameRunsSilent) {
  GameFixture fx;
  fx.world.writeSounds();
  fx.host.headlessSound().failInitialize = true;
  Game& g = fx.startFrom(0);
  ASSERT_EQ(fx.host.boxes.size(), 1u);
  EXPECT_EQ(fx.host.boxes[0].title, "VbDSnd.Dll");
  EXPECT_EQ(fx.host.boxes[0].text, "Direct Soundインターフェースが作成できません。");
  EXPECT_EQ(fx.host.boxes[0].icon, plat::BoxIcon::Warning);
  for (int n = 1; n <= 21; ++n) EXPECT_EQ(g.SoundBuf[n], 0);
  PlaySound(g, 5);
  EXPECT_TRUE(fx.host.headlessSound().played.empty());
  EXPECT_TRUE(g.form.Timer1.Enabled());
}

TEST(Sound, AMissingFileSilencesThatSoundOnly) {
  GameFixture fx;
  fx.world.writeSounds();
  std::filesystem::remove(fx.world.folder() / "sound07.wav");
  Game& g = fx.loadTitle();
  EXPECT_TRUE(fx.host.boxes.empty());
  for (int n = 1; n <= 21; ++n) EXPECT_EQ(g.SoundBuf[n] == 0, n == 7) << n;
}

TEST(Sound, AnUnreadableFileWarnsOnceNamingItAndTheRestStillLoads) {
  struct Case {
    std::string content;
    const char* message;
  } cases[] = {{"", "sound05.wav: ファイルが空です"}, {"hello", "sound05.wav: WAVEファイルではありません"}};
  for (const Case& c : cases) {
    GameFixture fx;
    fx.world.writeSounds();
    fx.world.writeFile("sound05.wav", c.content);
    Game& g = fx.loadTitle();
    ASSERT_EQ(fx.host.boxes.size(), 1u);
    EXPECT_EQ(fx.host.boxes[0].title, "VbDSnd.Dll");
    EXPECT_EQ(fx.host.boxes[0].text, c.message);
    for (int n = 1; n <= 21; ++n) EXPECT_EQ(g.SoundBuf[n] == 0, n == 5) << n;
    EXPECT_TRUE(g.form.Command1(0).visible());  // the data files were read and the title shows
  }
}

TEST(Sound, PlayingSoundNHandsItsBufferToTheDevice) {
  GameFixture fx;
  fx.world.writeSounds();
  Game& g = fx.loadTitle();
  PlaySound(g, 7);
  PlaySound(g, 7);
  PlaySound(g, 1);
  EXPECT_EQ(fx.host.headlessSound().played, (std::vector<int32_t>{g.SoundBuf[7], g.SoundBuf[7], g.SoundBuf[1]}));
}

}  // namespace
}  // namespace veldara
