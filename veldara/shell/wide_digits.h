// Numbers as the game's texts write them: in full-width digits.
#pragma once
#include <cstdint>
#include <string>

namespace veldara {

// The decimal digits of n without sign, as full-width digits ("０" .. "９").
std::string WideDigits(int16_t n);

}  // namespace veldara
