// Renders notes into samples: band-limited square, triangle and noise voices.
#pragma once
#include <cstdint>
#include <vector>

#include "note.h"

namespace sfx {

constexpr int kSampleRate = 22050;

// Adds one note into the mix (grown as needed), samples in -1..1 before levelling.
void renderNote(const Note& note, std::vector<double>& mix);

// Scales the mix so that its largest magnitude is `peak` (0..1), fades the first and last
// few milliseconds to silence, and converts to 16-bit samples.
std::vector<int16_t> levelAndConvert(const std::vector<double>& mix, double peak);

}  // namespace sfx
