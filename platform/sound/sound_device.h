// The sound library the game plays its wave sounds through: a device handle, buffers made
// from whole wave files in memory, and playing that never blocks the game.
#pragma once
#include <cstdint>
#include <span>

namespace plat {

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Starts the sound system for the window; a handle, 0 when there is no sound.
  virtual int32_t dsInitialize(int32_t window) = 0;
  // A buffer made from the bytes of a whole wave file (copied); 0 on failure.
  virtual int32_t dsCreateDSB(int32_t device, std::span<const uint8_t> waveFile, int32_t option) = 0;
  // Starts the buffer's sound and returns at once; buffer 0 plays nothing.
  virtual int32_t dsPlay(int32_t buffer) = 0;
  // Releases a buffer.
  virtual int32_t dsFree(int32_t buffer) = 0;
  // Releases the sound system.
  virtual int32_t dsTerminate(int32_t device) = 0;
  // Sounds the warning beep, a short tone, and returns once it has been heard; false when
  // the sound system is not started.
  virtual bool beep() { return false; }
};

}  // namespace plat
