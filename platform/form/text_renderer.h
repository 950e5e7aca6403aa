// Text drawn with the IPA P Gothic font (standing in for the Windows Japanese UI font):
// sizes in points at 96 dots per inch, rendered once and kept for later frames.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "draw/surface.h"

namespace plat {

struct FontSpec {
  double points = 9;
  bool bold = false;
  bool operator<(const FontSpec& o) const { return std::tie(points, bold) < std::tie(o.points, o.bold); }
};

// Rendered text as coverage values 0..255, drawn later in any colour.
struct TextImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;
};

class TextRenderer {
 public:
  // Opens the font; throws std::runtime_error with a clear message when it is not installed.
  TextRenderer();
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The text in one line (or wrapped into lines no wider than `wrapWidth` when it is > 0).
  const TextImage& render(const std::string& utf8, const FontSpec& font, int wrapWidth = 0);
  // The width of one line of text in pixels.
  int measure(const std::string& utf8, const FontSpec& font);
  // The rows of the text, each no wider than `width` pixels where it can be (see wrap_rows.h).
  std::vector<std::string> wrap(const std::string& utf8, const FontSpec& font, int width);
  // The pixel size of a point size at 96 dpi.
  static int pixelSize(double points);
  // The font file in use.
  const std::string& fontPath() const { return fontPath_; }

 private:
  struct Font;
  Font& font(const FontSpec& spec);

  std::map<FontSpec, std::unique_ptr<Font>> fonts_;
  std::map<std::tuple<std::string, FontSpec, int>, TextImage> cache_;
  std::string fontPath_;
};

// Blends a text image in `colour` onto the surface at (x, y), clipped to the clip rectangle.
void drawText(PixelRows dst, const TextImage& text, int x, int y, uint32_t colour, int clipX, int clipY, int clipW,
              int clipH);

}  // namespace plat
