/*
 * Renders a string with SDL_ttf and copies the result into a TextMask of on/off pixels. The font
 * engine is started on first use, the font is opened at the requested size on each call, and bold
 * is set before rendering.
 */
#include "text_mask.h"

#include "art_error.h"
#include "owners/sdl_owners.h"

namespace art {

TextMask renderText(const std::string& fontPath, int pixelSize, bool bold, const std::string& utf8) {
  if (!TTF_WasInit() && TTF_Init() != 0) throw ArtError(std::string("font engine: ") + TTF_GetError());
  const plat::FontPtr font(TTF_OpenFont(fontPath.c_str(), pixelSize));
  if (!font) throw ArtError(fontPath + ": cannot be opened as a font");
  if (bold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
  // Solid rendering gives an unblended 8-bit paletted surface whose index 0 is the background; the
  // colour chosen here does not affect the mask.
  const plat::SurfacePtr surface(TTF_RenderUTF8_Solid(font.get(), utf8.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!surface) throw ArtError("text \"" + utf8 + "\": " + TTF_GetError());
  TextMask mask;
  mask.width = surface->w;
  mask.height = surface->h;
  mask.on.resize(size_t(mask.width) * mask.height);
  // The surface is locked before its pixels are read and unlocked before the mask is returned.
  SDL_LockSurface(surface.get());
  const auto* bytes = static_cast<const uint8_t*>(surface->pixels);
  // Rows are read at the surface's pitch, which can exceed its width; any nonzero index counts as
  // ink.
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) mask.on[size_t(y) * mask.width + x] = bytes[y * surface->pitch + x] != 0;
  SDL_UnlockSurface(surface.get());
  return mask;
}

}  // namespace art
