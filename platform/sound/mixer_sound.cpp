#include "sound/mixer_sound.h"

#include <cmath>
#include <vector>

namespace plat {
namespace {

constexpr int32_t kDeviceHandle = 1;
constexpr int kChannels = 16;
// The device plays at the rate the game's sounds are stored at (22050 Hz, 16-bit), so that
// loading them resamples nothing: resampling all 21 at start took longer than everything else
// before the title. Their one channel is doubled into two, which costs next to nothing.
constexpr int kRate = 22050;
constexpr int kOutputChannels = 2;
// 1024 samples, 46 ms, a buffer: the sound thread wakes 22 times a second while all is quiet.
constexpr int kBufferSamples = 1024;

}  // namespace

MixerSound::~MixerSound() {
  if (open_) dsTerminate(kDeviceHandle);
}

int32_t MixerSound::dsInitialize(int32_t) {
  if (open_) return kDeviceHandle;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kOutputChannels, kBufferSamples) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
  return kDeviceHandle;
}

int32_t MixerSound::dsCreateDSB(int32_t device, std::span<const uint8_t> waveFile, int32_t) {
  if (!open_ || device != kDeviceHandle || waveFile.empty()) return 0;
  // The mixer decodes the file into a buffer of its own; the caller's bytes are not kept.
  const RWopsPtr rw(SDL_RWFromConstMem(waveFile.data(), int(waveFile.size())));
  if (!rw) return 0;
  // Closed here, not by the mixer: SDL_mixer 2.6 forgets to close it for a file it does not
  // recognise.
  ChunkPtr chunk(Mix_LoadWAV_RW(rw.get(), 0));
  if (!chunk) return 0;
  const int32_t handle = nextBuffer_++;
  buffers_[handle] = std::move(chunk);
  return handle;
}

int32_t MixerSound::dsPlay(int32_t buffer) {
  auto it = buffers_.find(buffer);
  if (!open_ || it == buffers_.end()) return 0;
  // A sound played again while it still sounds overlaps its earlier start on another channel.
  return play(it->second.get()) < 0 ? 0 : 1;
}

int MixerSound::play(Mix_Chunk* chunk) {
  // When every channel is busy, the sound that started longest ago makes room.
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0) {
    const int oldest = Mix_GroupOldest(-1);
    if (oldest >= 0) Mix_HaltChannel(oldest);
    channel = Mix_PlayChannel(-1, chunk, 0);
  }
  return channel;
}

bool MixerSound::beep() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!open_ || !Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS) return false;
  // A soft bell: 880 Hz with its octave, fading out over a quarter of a second.
  const int frames = rate / 4;
  std::vector<int16_t> samples(size_t(frames) * size_t(channels));
  for (int i = 0; i < frames; ++i) {
    const double t = double(i) / rate;
    const double v = (0.7 * std::sin(2 * M_PI * 880 * t) + 0.3 * std::sin(2 * M_PI * 1760 * t)) * std::exp(-t / 0.07);
    for (int c = 0; c < channels; ++c) samples[size_t(i) * size_t(channels) + size_t(c)] = int16_t(12000 * v);
  }
  // Freed before the samples it plays from.
  const ChunkPtr chunk(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()), Uint32(samples.size() * 2)));
  if (!chunk) return false;
  const int channel = play(chunk.get());
  // The beep comes just before the program ends: it is heard out before the device closes,
  // and the device's own buffer is given time to empty.
  const Uint32 until = SDL_GetTicks() + 1000;
  while (channel >= 0 && Mix_Playing(channel) && SDL_GetTicks() < until) SDL_Delay(5);
  if (channel >= 0) SDL_Delay(60);
  return channel >= 0;
}

int32_t MixerSound::dsFree(int32_t buffer) {
  auto it = buffers_.find(buffer);
  if (it == buffers_.end()) return 0;
  buffers_.erase(it);  // freeing the chunk stops the channels that play it
  return 1;
}

int32_t MixerSound::dsTerminate(int32_t device) {
  if (!open_ || device != kDeviceHandle) return 0;
  Mix_HaltChannel(-1);
  buffers_.clear();  // every chunk is freed before the mixer closes
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
  return 1;
}

}  // namespace plat
