// The sounds a game handed to the sound device, by name, for tests that expect sounds.
#pragma once
#include <cstdint>
#include <ostream>
#include <vector>

#include "shell/vb_dsound.h"

namespace veldara {

// A failure message names a sound by its number, the number of its wave file.
inline void PrintTo(Sound s, std::ostream* os) { *os << "sound " << int(s); }

namespace test {

// The sounds whose buffers are in `played` from index `from` on, in the order played.
std::vector<Sound> SoundsPlayed(const Game& g, const std::vector<int32_t>& played, size_t from = 0);

}  // namespace test
}  // namespace veldara
