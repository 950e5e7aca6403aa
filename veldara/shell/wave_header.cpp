#include "shell/wave_header.h"

#include <algorithm>
#include <cstring>

namespace veldara {
namespace {

uint32_t le16(std::span<const uint8_t> b, uint64_t at) { return b[at] | b[at + 1] << 8; }

uint32_t le32(std::span<const uint8_t> b, uint64_t at) { return le16(b, at) | le16(b, at + 2) << 16; }

bool isId(std::span<const uint8_t> b, uint64_t at, const char* id) { return std::memcmp(b.data() + at, id, 4) == 0; }

}  // namespace

std::optional<WaveHeader> ReadWaveHeader(std::span<const uint8_t> file) {
  if (file.size() < 12 || !isId(file, 0, "RIFF") || !isId(file, 8, "WAVE")) return std::nullopt;
  WaveHeader h;
  bool format = false, data = false;
  // Chunk by chunk: a name, a length, the body and a pad byte after an odd length.
  for (uint64_t at = 12; at + 8 <= file.size();) {
    const uint64_t length = le32(file, at + 4);
    const uint64_t body = at + 8;
    const uint64_t held = std::min<uint64_t>(length, file.size() - body);
    if (!format && isId(file, at, "fmt ")) {
      if (held < 16) return std::nullopt;
      h.channels = uint16_t(le16(file, body + 2));
      h.rate = le32(file, body + 4);
      h.bits = uint16_t(le16(file, body + 14));
      format = true;
    } else if (isId(file, at, "data")) {
      // Whichever data chunk the decoder takes, it holds no more than the longest.
      h.dataBytes = std::max(h.dataBytes, held);
      data = true;
    }
    at = body + length + (length & 1);
  }
  if (!format || !data) return std::nullopt;
  return h;
}

uint64_t MostFrames(const WaveHeader& h) {
  const uint64_t frameBits = uint64_t(h.channels) * h.bits;
  return frameBits == 0 ? 0 : h.dataBytes * 8 / frameBits;
}

}  // namespace veldara
