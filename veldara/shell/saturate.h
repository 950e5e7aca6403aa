// Game values are 16-bit: sums that would leave the range stop at its ends instead of
// wrapping, so that every value the game writes reads back.
#pragma once
#include <algorithm>
#include <cstdint>

namespace veldara {

// The 16-bit value nearest to v.
constexpr int16_t Saturate(int64_t v) { return int16_t(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX)); }

// a + b, kept inside the 16-bit range.
constexpr int16_t AddSat(int16_t a, int64_t b) { return Saturate(int64_t(a) + b); }

}  // namespace veldara
