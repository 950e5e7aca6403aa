// The built wave files: valid 16-bit PCM, of a fitting length, unclipped and click-free.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

// All fields stay 0 when no fmt chunk is found.
struct Wave {
  int channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
};

uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
  // The top byte is widened first so that shifting it into bit 31 happens in unsigned arithmetic.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}

// Reads a RIFF wave file chunk by chunk; fails the test on a malformed file.
Wave readWave(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Wave w;
  // 44 bytes is the smallest canonical header: 12 for RIFF, 24 for fmt and 8 for the data chunk's
  // header.
  EXPECT_GE(b.size(), 44u) << path;
  if (b.size() < 44) return w;
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE");
  // The RIFF size counts every byte after its own eight.
  EXPECT_EQ(u32(b, 4), b.size() - 8);
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + 4));
    const uint32_t size = u32(b, at + 4);
    EXPECT_LE(at + 8 + size, b.size()) << id << " chunk runs past the end";
    if (id == "fmt ") {
      // In the fmt chunk, the format tag is at offset 8, channels at 10, rate at 12 and bits at
      // 22.
      EXPECT_EQ(b[at + 8] | (b[at + 9] << 8), 1) << "not PCM";
      w.channels = b[at + 10] | (b[at + 11] << 8);
      w.rate = int(u32(b, at + 12));
      w.bits = b[at + 22] | (b[at + 23] << 8);
    } else if (id == "data" && at + 8 + size <= b.size()) {
      // Samples are little-endian 16-bit; an odd trailing byte is dropped.
      for (size_t i = 0; i + 1 < size; i += 2) w.samples.push_back(int16_t(b[at + 8 + i] | (b[at + 9 + i] << 8)));
    }
    // A chunk with an odd size is followed by one pad byte.
    at += 8 + size + (size & 1);
  }
  return w;
}

TEST(SoundFiles, TwentyOneCleanWaveFiles) {
  for (int n = 1; n <= 21; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "/sound%02d.wav", n);
    SCOPED_TRACE(name);
    const Wave w = readWave(std::string(GAME_DIR) + name);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    ASSERT_GT(w.rate, 8000);
    // Dividing the sample count by the rate gives seconds only for a single channel, which is
    // checked above.
    const double seconds = double(w.samples.size()) / w.rate;
    EXPECT_GE(seconds, 0.05);
    EXPECT_LE(seconds, 3.0);
    int clipped = 0, loudest = 0;
    for (int16_t s : w.samples) {
      clipped += (s >= 32767 || s <= -32767);
      loudest = std::max(loudest, std::abs(int(s)));
    }
    // Up to two samples at full scale are tolerated.
    EXPECT_LE(clipped, 2) << "samples at full scale";
    // The loudest sample must pass one eighth of full scale, that is 4095.
    EXPECT_GT(loudest, 32767 / 8) << "too quiet to hear";
    ASSERT_FALSE(w.samples.empty());
    EXPECT_LT(std::abs(int(w.samples.front())), 300) << "starts with a click";
    EXPECT_LT(std::abs(int(w.samples.back())), 300) << "ends with a click";
  }
}

}  // namespace
