// The sound device on SDL2_mixer: every buffer is a decoded wave held in memory, and a sound
// plays on a free mixing channel while the game goes on.
#pragma once
#include <map>

#include "owners/sdl_owners.h"
#include "sound/sound_device.h"

namespace plat {

class MixerSound : public SoundDevice {
 public:
  MixerSound() = default;
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  int32_t dsInitialize(int32_t window) override;
  int32_t dsCreateDSB(int32_t device, std::span<const uint8_t> waveFile, int32_t option) override;
  int32_t dsPlay(int32_t buffer) override;
  int32_t dsFree(int32_t buffer) override;
  int32_t dsTerminate(int32_t device) override;
  bool beep() override;

 private:
  // Starts the chunk on a free channel, making room when every channel is busy; the channel
  // or -1.
  int play(Mix_Chunk* chunk);

  bool open_ = false;
  int32_t nextBuffer_ = 1;
  std::map<int32_t, ChunkPtr> buffers_;
};

}  // namespace plat
