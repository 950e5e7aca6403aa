/*
 * Encodes 16-bit mono samples as a RIFF WAVE file with a 44-byte header, every field
 * little-endian, and writes it in one piece. put16, put32 and tag all append to one growing byte
 * vector. The calls in encodeWave must therefore stay in the order the header layout defines.
 */
#include "wave_file.h"

#include <fstream>

#include "sound_error.h"

namespace sfx {
namespace {

void put32(std::vector<uint8_t>& o, uint32_t v) {
  // Lowest byte first, as RIFF fields are little-endian.
  for (int i = 0; i < 4; ++i) o.push_back(uint8_t(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& o, uint16_t v) {
  o.push_back(uint8_t(v));
  o.push_back(uint8_t(v >> 8));
}
void tag(std::vector<uint8_t>& o, const char* four) {
  for (int i = 0; i < 4; ++i) o.push_back(uint8_t(four[i]));
}

}  // namespace

std::vector<uint8_t> encodeWave(const std::vector<int16_t>& samples, int sampleRate) {
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  std::vector<uint8_t> o;
  o.reserve(44 + dataBytes);
  tag(o, "RIFF");
  // The RIFF size counts everything after these eight bytes: 4 for WAVE, 24 for the fmt chunk and
  // 8 for the data chunk header, then the samples.
  put32(o, 36 + dataBytes);
  tag(o, "WAVE");
  tag(o, "fmt ");
  put32(o, 16);
  put16(o, 1);  // PCM
  put16(o, 1);  // mono
  put32(o, uint32_t(sampleRate));
  // Bytes per second, then bytes per frame: each frame is one 2-byte sample, so 22050 Hz gives
  // 44100.
  put32(o, uint32_t(sampleRate * 2));
  put16(o, 2);
  put16(o, 16);
  tag(o, "data");
  put32(o, dataBytes);
  // The uint16 cast keeps the two's-complement bits, so -1 is written as FF FF.
  for (int16_t s : samples) put16(o, uint16_t(s));
  return o;
}

void saveWave(const std::string& path, const std::vector<int16_t>& samples, int sampleRate) {
  const std::vector<uint8_t> bytes = encodeWave(samples, sampleRate);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // One check after the write covers both a failed open and a failed write.
  if (!out) throw SoundError(path + ": cannot be written");
}

}  // namespace sfx
