// The one error type of the picture tools: its text names the file and line at fault.
#pragma once
#include <stdexcept>
#include <string>

namespace art {

struct ArtError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// "file:line: what" — the form of every source error.
inline ArtError sourceError(const std::string& file, int line, const std::string& what) {
  return ArtError(file + ":" + std::to_string(line) + ": " + what);
}

}  // namespace art
