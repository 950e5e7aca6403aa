// The game's random numbers: uniform single-precision values in [0, 1), as the original
// generator gave them; one generator per game, seeded from the clock or by a test.
#pragma once
#include <cstdint>
#include <random>

namespace veldara {

class Random {
 public:
  explicit Random(uint32_t seed = 1) : engine_(seed) {}
  // Starts the sequence anew from a seed.
  void seed(uint32_t s) {
    engine_.seed(s);
    draws_ = 0;
  }
  // The next uniform number in [0, 1) with 24 bits, exact in single precision.
  float next() { return float(engine_() >> 8) * (1.0f / 16777216.0f); }
  // How many numbers have been drawn since the last seed.
  uint64_t draws() const { return draws_; }
  float operator()() {
    ++draws_;
    return next();
  }

 private:
  std::mt19937 engine_;
  uint64_t draws_ = 0;
};

}  // namespace veldara
