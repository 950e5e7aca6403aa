// RIFF wave files of 16-bit mono PCM.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sfx {

// The bytes of a wave file holding the samples at the sample rate.
std::vector<uint8_t> encodeWave(const std::vector<int16_t>& samples, int sampleRate);
// Writes a wave file; throws SoundError naming the path on failure.
void saveWave(const std::string& path, const std::vector<int16_t>& samples, int sampleRate);

}  // namespace sfx
