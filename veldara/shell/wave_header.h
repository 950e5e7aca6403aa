// What a wave file's header says of its sound: enough to know how long it plays before any of
// it is decoded.
#pragma once
#include <cstdint>
#include <optional>
#include <span>

namespace veldara {

struct WaveHeader {
  uint32_t rate = 0;       // sample frames a second
  uint16_t channels = 0;   // samples a frame
  uint16_t bits = 0;       // bits a sample as stored
  uint64_t dataBytes = 0;  // bytes of samples the file holds: the longest data chunk, as far as the file goes
};

// The header of a RIFF WAVE file's bytes, from its first "fmt " chunk and its data chunks;
// nothing when it has no data chunk or no whole "fmt " chunk.
std::optional<WaveHeader> ReadWaveHeader(std::span<const uint8_t> file);

// The most sample frames the data can decode to (compressed samples decode to no more than
// their stored bits say); 0 when the header gives no channels or no bits.
uint64_t MostFrames(const WaveHeader& h);

}  // namespace veldara
