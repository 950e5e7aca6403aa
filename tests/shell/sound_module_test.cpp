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
  PlaySound(g, Sound::Warp);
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
  PlaySound(g, Sound::Heal);
  PlaySound(g, Sound::Heal);
  PlaySound(g, Sound::Confirm);
  const int32_t heal = g.SoundBuf[7], confirm = g.SoundBuf[1];  // sound07.wav's and sound01.wav's
  EXPECT_EQ(fx.host.headlessSound().played, (std::vector{heal, heal, confirm}));
}

// Each sound's name stands for the wave file of its number.
TEST(Sound, EachSoundPlaysTheWaveFileOfItsNumber) {
  const std::pair<Sound, int> files[] = {
      {Sound::Confirm, 1},        {Sound::Cancel, 2},     {Sound::Fall, 3},          {Sound::Reflect, 4},
      {Sound::Warp, 5},           {Sound::Knock, 6},      {Sound::Heal, 7},          {Sound::Coin, 8},
      {Sound::Fanfare, 9},        {Sound::OrbSpiral, 10}, {Sound::GrowingBlast, 11}, {Sound::BaseExplosion, 12},
      {Sound::Volley, 13},        {Sound::Flash, 14},     {Sound::Buzzer, 15},       {Sound::Hit, 16},
      {Sound::Blow, 17},          {Sound::Explosion, 18}, {Sound::EndingChime, 19},  {Sound::Whoosh, 20},
      {Sound::OrbCascade, 21},
  };
  GameFixture fx;
  fx.world.writeSounds();
  Game& g = fx.loadTitle();
  for (const auto& [sound, file] : files) {
    PlaySound(g, sound);
    EXPECT_EQ(fx.host.headlessSound().played.back(), g.SoundBuf[file]) << "the wave file of sound " << file;
  }
  EXPECT_EQ(fx.host.headlessSound().played.size(), 21u);
}

}  // namespace
}  // namespace veldara
