// PNG files of 8-bit RGB pixels, written by libpng.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sheet {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3, top row first

  RgbImage() = default;
  RgbImage(int w, int h) : width(w), height(h), rgb(size_t(w) * size_t(h) * 3, 0) {}
  void set(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
    p[0] = r, p[1] = g, p[2] = b;
  }
};

// The bytes of a PNG file of the image.
std::vector<uint8_t> encodePng(const RgbImage& image);
// Writes a PNG file; throws std::runtime_error naming the path on failure.
void savePng(const std::string& path, const RgbImage& image);

}  // namespace sheet
