#include "sound/mixer_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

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

// The loud samples the mixer has handed to the device so far, counted on the device's thread.
struct MixedLoud {
  std::mutex m;
  std::condition_variable grew;
  size_t samples = 0;
};
void CountLoudSamples(void* counter, Uint8* stream, int bytes) {
  auto& c = *static_cast<MixedLoud*>(counter);
  size_t loud = 0;
  for (int i = 0; i + 1 < bytes; i += 2)
    if (std::abs(int16_t(stream[i] | (stream[i + 1] << 8))) > 4000) ++loud;
  std::lock_guard lock(c.m);
  c.samples += loud;
  c.grew.notify_all();
}

TEST(MixerSound, APlayedSoundReachesTheOutputAndPlayingNeverWaitsForIt) {
  const std::string out = tempPath("veldara-mixer-disk.raw");
  useDiskDriver(out);
  // Each buffer of the device takes 20 ms: ten seconds of sound take more than four of the
  // wall clock, so a sound still plays when the call that started it has returned.
  setenv("SDL_DISKAUDIODELAY", "20", 1);
  {
    MixerSound sound;
    const int32_t device = sound.dsInitialize(1);
    ASSERT_NE(device, 0);
    std::vector<uint8_t> wave = squareWave(10 * 22050);
    const int32_t buffer = sound.dsCreateDSB(device, wave, 2);
    ASSERT_NE(buffer, 0);
    wave.assign(wave.size(), 0);  // the device keeps its own copy
    EXPECT_EQ(sound.dsPlay(buffer), 1);
    EXPECT_EQ(Mix_Playing(-1), 1) << "playing waited for the sound to end";
    EXPECT_EQ(sound.dsPlay(buffer), 1);  // again at once: it overlaps
    EXPECT_EQ(Mix_Playing(-1), 2);
    // Waits until the device has been handed some of it (the deadline only stops a hang).
    MixedLoud mixed;
    Mix_SetPostMix(CountLoudSamples, &mixed);
    {
      std::unique_lock lock(mixed.m);
      mixed.grew.wait_for(lock, std::chrono::seconds(30), [&] { return mixed.samples > 1000; });
    }
    Mix_SetPostMix(nullptr, nullptr);
    EXPECT_GT(mixed.samples, 1000u);
    EXPECT_EQ(sound.dsFree(buffer), 1);
    EXPECT_EQ(Mix_Playing(-1), 0);  // freed, it stops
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
