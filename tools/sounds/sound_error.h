// The one error type of the sound tools: its text names the file and line at fault.
#pragma once
#include <stdexcept>
#include <string>

namespace sfx {

struct SoundError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace sfx
