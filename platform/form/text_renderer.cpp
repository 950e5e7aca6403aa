/*
 * Opens the first listed font file found and keeps one SDL_ttf font per size and weight. It turns
 * text into coverage images, cached by text, font and wrap width. Wrapping goes through WrapRows,
 * with measure as its ruler. render stacks the rows one line skip apart and keeps only each
 * pixel's alpha, and drawText later blends that alpha in any colour onto a pixel surface, clipped.
 */
#include "form/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "form/wrap_rows.h"
#include "owners/sdl_owners.h"

namespace plat {
namespace {

const char* const kFontPaths[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
    "/usr/share/fonts/truetype/ipafont-gothic/ipagp.ttf",
    "/usr/share/fonts/OTF/ipagp.ttf",
    "/usr/share/fonts/ipa-pgothic/ipagp.ttf",
};

}  // namespace

struct TextRenderer::Font {
  FontPtr ttf;
};

// The first path in the list that exists wins; fonts themselves are opened later, on first use.
TextRenderer::TextRenderer() {
  for (const char* p : kFontPaths)
    if (std::filesystem::exists(p)) {
      fontPath_ = p;
      break;
    }
  if (fontPath_.empty())
    throw std::runtime_error("The IPA P Gothic font is not installed (Debian package fonts-ipafont-gothic).");
  // SDL_ttf counts its starts: each renderer starts it once and ends it once, so that one
  // renderer ending never closes the fonts of another.
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
  fonts_.clear();  // every font is closed before SDL_ttf ends
  TTF_Quit();
}

// Rounded to the nearest pixel: 9 pt gives 9 * 96 / 72 = 12 pixels, and 14.25 pt gives 19.
int TextRenderer::pixelSize(double points) { return int(std::lround(points * 96.0 / 72.0)); }

TextRenderer::Font& TextRenderer::font(const FontSpec& spec) {
  // operator[] inserts an empty slot for a new spec, so each size and weight is opened once and
  // then reused.
  auto& slot = fonts_[spec];
  if (!slot) {
    slot = std::make_unique<Font>();
    // Opened by its pixel size (points at 72 dpi are pixels), so that sizes such as 14.25 pt
    // come out as the 19 pixels they are at 96 dpi.
    slot->ttf.reset(TTF_OpenFont(fontPath_.c_str(), pixelSize(spec.points)));
    if (!slot->ttf) throw std::runtime_error(fontPath_ + ": " + TTF_GetError());
    if (spec.bold) TTF_SetFontStyle(slot->ttf.get(), TTF_STYLE_BOLD);
    TTF_SetFontHinting(slot->ttf.get(), TTF_HINTING_NORMAL);
  }
  return *slot;
}

int TextRenderer::measure(const std::string& utf8, const FontSpec& spec) {
  int w = 0, h = 0;
  // Empty text measures 0 without opening a font.
  if (utf8.empty()) return 0;
  TTF_SizeUTF8(font(spec).ttf.get(), utf8.c_str(), &w, &h);
  return w;
}

std::vector<std::string> TextRenderer::wrap(const std::string& utf8, const FontSpec& spec, int width) {
  return WrapRows(utf8, width, [&](std::string_view row) { return measure(std::string(row), spec); });
}

const TextImage& TextRenderer::render(const std::string& utf8, const FontSpec& spec, int wrapWidth) {
  const auto key = std::make_tuple(utf8, spec, wrapWidth);
  // std::map keeps its elements in place, so the returned reference holds for as long as the
  // renderer lives; entries are never removed.
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  TextImage& img = cache_[key];
  TTF_Font* ttf = font(spec).ttf.get();
  // A wrap width of 0 or less keeps the text as one row.
  const std::vector<std::string> lines = wrapWidth > 0 ? wrap(utf8, spec, wrapWidth) : std::vector{utf8};
  const int lineSkip = TTF_FontLineSkip(ttf);
  int width = 0;
  for (const std::string& l : lines) width = std::max(width, measure(l, spec));
  img.width = width;
  // Every row gets one line skip, empty rows too: three rows at a skip of 19 make an image 57
  // pixels high, as wide as the widest row.
  img.height = lineSkip * int(lines.size());
  img.coverage.assign(size_t(img.width) * img.height, 0);
  for (size_t n = 0; n < lines.size(); ++n) {
    if (lines[n].empty()) continue;
    const SurfacePtr s(TTF_RenderUTF8_Blended(ttf, lines[n].c_str(), SDL_Color{255, 255, 255, 255}));
    if (!s) continue;
    const SurfacePtr argb(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) continue;
    SDL_LockSurface(argb.get());
    for (int y = 0; y < argb->h && lineSkip * int(n) + y < img.height; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
      for (int x = 0; x < argb->w && x < img.width; ++x)
        img.coverage[size_t(lineSkip * int(n) + y) * img.width + x] = uint8_t(row[x] >> 24);
    }
    SDL_UnlockSurface(argb.get());
  }
  return img;
}

void drawText(PixelRows dst, const TextImage& text, int x, int y, uint32_t colour, int clipX, int clipY, int clipW,
              int clipH) {
  // The loop covers only where the text, the clip and the surface overlap; px - x and py - y index
  // the image.
  const int x0 = std::max({x, clipX, 0}), y0 = std::max({y, clipY, 0});
  const int x1 = std::min({x + text.width, clipX + clipW, dst.width});
  const int y1 = std::min({y + text.height, clipY + clipH, dst.height});
  const uint32_t cr = (colour >> 16) & 0xFF, cg = (colour >> 8) & 0xFF, cb = colour & 0xFF;
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) {
      const uint32_t a = text.coverage[size_t(py - y) * text.width + (px - x)];
      if (a == 0) continue;
      uint32_t& p = dst.row(py)[px];
      // Each channel mixes linearly: colour 0 over 255 at coverage 128 gives (0 * 128 + 255 * 127)
      // / 255 = 127. The result's top byte is left at 0.
      const uint32_t r = (cr * a + ((p >> 16) & 0xFF) * (255 - a)) / 255;
      const uint32_t g = (cg * a + ((p >> 8) & 0xFF) * (255 - a)) / 255;
      const uint32_t b = (cb * a + (p & 0xFF) * (255 - a)) / 255;
      p = (r << 16) | (g << 8) | b;
    }
}

}  // namespace plat
