// The picture files embedded into the program at build time, in the order of the store.
#pragma once
#include <cstdint>
#include <span>

namespace veldara {

std::span<const std::span<const uint8_t>> embeddedPictures();

}  // namespace veldara
