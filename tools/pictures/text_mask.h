// Text drawn with a TrueType font into a crisp one-bit mask (no anti-aliasing).
#pragma once
#include <string>
#include <vector>

namespace art {

struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<bool> on;  // width * height, top row first
  bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && on[size_t(y) * width + x]; }
};

// Renders UTF-8 text at a pixel size with the font file; throws ArtError naming the font.
TextMask renderText(const std::string& fontPath, int pixelSize, bool bold, const std::string& utf8);

}  // namespace art
