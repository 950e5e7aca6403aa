/*
 * Maps each played buffer id back to a Sound by its index in SoundBuf, which is its wave file's
 * number.
 */
#include "played_sounds.h"

#include <algorithm>
#include <iterator>

namespace veldara::test {

std::vector<Sound> SoundsPlayed(const Game& g, const std::vector<int32_t>& played, size_t from) {
  std::vector<Sound> sounds;
  for (size_t n = from; n < played.size(); ++n)
    sounds.push_back(Sound(std::find(std::begin(g.SoundBuf), std::end(g.SoundBuf), played[n]) - std::begin(g.SoundBuf)));
  return sounds;
}

}  // namespace veldara::test
