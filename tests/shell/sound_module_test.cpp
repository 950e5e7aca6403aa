#include <gtest/gtest.h>

#include "game_fixture.h"
#include "test_world.h"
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

// The title loaded with `content` as sound05.wav and the other sounds as they should be.
Game& LoadTitleWithSound05(GameFixture& fx, const std::string& content) {
  fx.world.writeSounds();
  fx.world.writeFile("sound05.wav", content);
  return fx.loadTitle();
}

// A sound is decoded whole before it plays: one longer than 30 seconds is refused from its
// header, before any of it is decoded.
TEST(Sound, AnUnreadableFileWarnsOnceNamingItAndTheRestStillLoads) {
  const std::string fourKilobytes(4096, '\x80');
  struct Case {
    std::string content;
    const char* message;
  } cases[] = {
      {"", "sound05.wav: ファイルが空です"},
      {"hello", "sound05.wav: WAVEファイルではありません"},
      // 8-bit mono at one frame a second: a byte a second.
      {test::CraftedWave(1, 1, 8, fourKilobytes, 4096),
       "sound05.wav: 音が長すぎます (4096 秒。WAVEファイルの音は 30 秒まで)"},
      // Its data chunk says a gigabyte: the 4096 bytes the file holds are what would play.
      {test::CraftedWave(1, 1, 8, fourKilobytes, 1 << 30),
       "sound05.wav: 音が長すぎます (4096 秒。WAVEファイルの音は 30 秒まで)"},
      // 16-bit stereo at 11025 Hz: 44100 bytes a second; one frame past 30 s starts a 31st.
      {test::CraftedWave(11025, 2, 16, std::string(30 * 44100 + 4, '\0'), 30 * 44100 + 4),
       "sound05.wav: 音が長すぎます (31 秒。WAVEファイルの音は 30 秒まで)"},
      {test::CraftedWave(0, 1, 16, fourKilobytes, 4096),
       "sound05.wav: 音の形式が読めません (0 Hz、1 チャンネル、16 ビット)"},
      {test::CraftedWave(22050, 0, 16, fourKilobytes, 4096),
       "sound05.wav: 音の形式が読めません (22050 Hz、0 チャンネル、16 ビット)"},
      {test::CraftedWave(22050, 1, 0, fourKilobytes, 4096),
       "sound05.wav: 音の形式が読めません (22050 Hz、1 チャンネル、0 ビット)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    GameFixture fx;
    Game& g = LoadTitleWithSound05(fx, c.content);
    ASSERT_EQ(fx.host.boxes.size(), 1u);
    EXPECT_EQ(fx.host.boxes[0].title, "VbDSnd.Dll");
    EXPECT_EQ(fx.host.boxes[0].text, c.message);
    for (int n = 1; n <= 21; ++n) EXPECT_EQ(g.SoundBuf[n] == 0, n == 5) << n;
    EXPECT_TRUE(g.form.Command1(0).visible());  // the data files were read and the title shows
  }
}

// Each is handed to the device whole.
TEST(Sound, ASoundOfThirtySecondsOrLessLoads) {
  struct Case {
    const char* what;
    std::string content;
  } cases[] = {
      {"30 s of 16-bit stereo at 11025 Hz",
       test::CraftedWave(11025, 2, 16, std::string(30 * 44100, '\0'), 30 * 44100)},
      {"a data chunk that says a gigabyte over 0.1 s of sound",
       test::CraftedWave(22050, 1, 16, std::string(4410, '\0'), 1 << 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameFixture fx;
    Game& g = LoadTitleWithSound05(fx, c.content);
    EXPECT_TRUE(fx.host.boxes.empty());
    ASSERT_NE(g.SoundBuf[5], 0);
    EXPECT_EQ(fx.host.headlessSound().buffers.at(g.SoundBuf[5]), c.content.size());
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
