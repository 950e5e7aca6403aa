#include "sound/mixer_sound.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace plat {
namespace {

// A loud square wave of `samples` 16-bit mono samples.
std::vector<uint8_t> squareWave(int samples) {
  std::vector<uint8_t> w;
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) w.push_back(uint8_t(v >> (8 * i)));
  };
  w.insert(w.end(), {'R', 'I', 'F', 'F'});
  put(36 + 2 * samples, 4);
  w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(22050, 4);
  put(44100, 4);
  put(2, 2);
  put(16, 2);
  w.insert(w.end(), {'d', 'a', 't', 'a'});
  put(2 * samples, 4);
  for (int i = 0; i < samples; ++i) put(uint16_t((i / 25) % 2 ? 12000 : -12000), 2);
  return w;
}

std::string tempPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

// SDL's disk audio driver writes what the device plays to `out`, quickly.
void useDiskDriver(const std::string& out) {
  std::filesystem::remove(out);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
}

// How many 16-bit samples the disk driver wrote to `out` are loud.
size_t loudSamples(const std::string& out) {
  std::ifstream in(out, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t loud = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    if (std::abs(int16_t(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8))) > 4000) ++loud;
  return loud;
}

TEST(MixerSound, APlayedSoundReachesTheOutput) {
  const std::string out = tempPath("veldara-mixer-disk.raw");
  useDiskDriver(out);
  {
    MixerSound sound;
    const int32_t device = sound.dsInitialize(1);
    ASSERT_NE(device, 0);
    std::vector<uint8_t> wave = squareWave(4410);
    const int32_t buffer = sound.dsCreateDSB(device, wave, 2);
    ASSERT_NE(buffer, 0);
    wave.assign(wave.size(), 0);  // the device keeps its own copy
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(sound.dsPlay(buffer), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(50));  // never blocks
    EXPECT_EQ(sound.dsPlay(buffer), 1);  // again at once: it overlaps
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(sound.dsFree(buffer), 1);
    EXPECT_EQ(sound.dsTerminate(device), 1);
  }
  EXPECT_GT(loudSamples(out), 1000u);
  std::filesystem::remove(out);
}

TEST(MixerSound, TheBeepIsAToneThroughTheDevice) {
  const std::string out = tempPath("veldara-mixer-beep.raw");
  useDiskDriver(out);
  {
    MixerSound sound;
    EXPECT_FALSE(sound.beep());  // not started: no tone
    const int32_t device = sound.dsInitialize(1);
    ASSERT_NE(device, 0);
    EXPECT_TRUE(sound.beep());  // it returns when the tone has been played: closing now cuts nothing
    EXPECT_EQ(sound.dsTerminate(device), 1);
  }
  EXPECT_GT(loudSamples(out), 1000u);
  std::filesystem::remove(out);
}

TEST(MixerSound, NoDeviceAndBadFilesGiveZeroHandles) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  MixerSound none;
  EXPECT_EQ(none.dsInitialize(1), 0);
  EXPECT_EQ(none.dsPlay(0), 0);

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerSound sound;
  const int32_t device = sound.dsInitialize(1);
  ASSERT_NE(device, 0);
  const std::vector<uint8_t> notWave{'h', 'e', 'l', 'l', 'o'};
  EXPECT_EQ(sound.dsCreateDSB(device, notWave, 2), 0);
  EXPECT_EQ(sound.dsPlay(0), 0);
  EXPECT_EQ(sound.dsTerminate(device), 1);
}

}  // namespace
}  // namespace plat
