#include "shell/wide_digits.h"

#include <cstdlib>

namespace veldara {

std::string WideDigits(int16_t n) {
  const std::string digits = std::to_string(std::abs(int(n)));
  std::string wide;
  for (char c : digits) {
    // U+FF10 + d in UTF-8: EF BC 90 + d.
    wide += "\xEF\xBC";
    wide += char(0x90 + (c - '0'));
  }
  return wide;
}

}  // namespace veldara
