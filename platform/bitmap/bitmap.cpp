/*
 * Converts between IndexedBitmap and SDL's BMP reading and writing. A read goes through an
 * SDL_RWops into a surface that must be 8-bit indexed; its palette and rows are copied out row by
 * row, since surface rows lie pitch bytes apart. A write checks the bitmap, builds an indexed
 * surface whose palette holds exactly its colours, and saves it. Every failure comes out as
 * BitmapError.
 */
#include "bitmap.h"

#include <algorithm>

#include "owners/sdl_owners.h"

namespace plat {
namespace {

// The bitmap of an 8-bit palette surface that SDL read.
IndexedBitmap fromSurface(const SDL_Surface& s) {
  const SDL_Palette* palette = s.format->palette;
  // Any other format, such as 24-bit, is rejected, and the message names its bits per pixel.
  if (s.format->format != SDL_PIXELFORMAT_INDEX8 || !palette)
    throw BitmapError("not an 8-bit palette bitmap (" + std::to_string(s.format->BitsPerPixel) + " bits)");
  IndexedBitmap bmp;
  bmp.width = s.w;
  bmp.height = s.h;
  for (int i = 0; i < palette->ncolors; ++i)
    bmp.palette.push_back(Rgb{palette->colors[i].r, palette->colors[i].g, palette->colors[i].b});
  bmp.pixels.resize(size_t(s.w) * size_t(s.h));
  for (int y = 0; y < s.h; ++y) {
    // The pitch may exceed the width, so each row's start is found from the pitch and only its
    // first width bytes are kept.
    const uint8_t* row = static_cast<const uint8_t*>(s.pixels) + size_t(y) * size_t(s.pitch);
    std::copy(row, row + s.w, bmp.pixels.begin() + std::ptrdiff_t(size_t(y) * size_t(s.w)));
  }
  return bmp;
}

IndexedBitmap read(SDL_RWops* rw) {
  if (!rw) throw BitmapError(SDL_GetError());
  // The argument 1 makes SDL close rw, whether or not the load succeeds.
  const SurfacePtr s(SDL_LoadBMP_RW(rw, 1));
  if (!s) throw BitmapError(SDL_GetError());
  return fromSurface(*s);
}

}  // namespace

IndexedBitmap readBmp(std::span<const uint8_t> bytes) {
  return read(SDL_RWFromConstMem(bytes.data(), int(bytes.size())));
}

IndexedBitmap loadBmpFile(const std::string& path) {
  try {
    return read(SDL_RWFromFile(path.c_str(), "rb"));
  } catch (const BitmapError& e) {
    // The message becomes the path, a colon, then SDL's reason.
    throw BitmapError(path + ": " + e.what());
  }
}

void saveBmpFile(const std::string& path, const IndexedBitmap& bmp) {
  // An SDL palette holds at most 256 colours, and an empty palette would leave every index without
  // a colour.
  if (bmp.palette.empty() || bmp.palette.size() > 256) throw BitmapError(path + ": palette must hold 1 to 256 colours");
  if (bmp.width <= 0 || bmp.height <= 0 || bmp.pixels.size() != size_t(bmp.width) * size_t(bmp.height))
    throw BitmapError(path + ": pixel count does not match the size");
  const SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, bmp.width, bmp.height, 8, SDL_PIXELFORMAT_INDEX8));
  if (!s) throw BitmapError(path + ": " + SDL_GetError());
  // The file's palette holds the bitmap's colours and no more.
  const PalettePtr palette(SDL_AllocPalette(int(bmp.palette.size())));
  if (!palette) throw BitmapError(path + ": " + SDL_GetError());
  std::vector<SDL_Color> colours;
  for (const Rgb& c : bmp.palette) colours.push_back({c.r, c.g, c.b, 255});
  SDL_SetPaletteColors(palette.get(), colours.data(), 0, int(colours.size()));
  SDL_SetSurfacePalette(s.get(), palette.get());
  // Each row is copied on its own because the surface's rows lie pitch bytes apart while the
  // bitmap's rows lie width bytes apart.
  for (int y = 0; y < bmp.height; ++y)
    std::copy_n(bmp.pixels.begin() + std::ptrdiff_t(size_t(y) * size_t(bmp.width)), bmp.width,
                static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
  if (SDL_SaveBMP(s.get(), path.c_str()) != 0) throw BitmapError(path + ": cannot be written (" + SDL_GetError() + ")");
}

}  // namespace plat
