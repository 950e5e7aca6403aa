// A picture being drawn: palette indices, 0 = transparent black. Writes outside are dropped.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  Canvas() = default;
  Canvas(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h), 0) {}

  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  uint8_t at(int x, int y) const { return inside(x, y) ? pixels[size_t(y) * width + x] : 0; }
  void set(int x, int y, uint8_t c) {
    if (inside(x, y)) pixels[size_t(y) * width + x] = c;
  }
};

}  // namespace art
