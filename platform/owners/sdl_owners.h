// Owners of SDL objects: each frees its object with SDL's own call when it goes, on every
// path out. Whatever an object needs freed before it (a font before TTF_Quit, a chunk before
// Mix_CloseAudio, a window before its video subsystem quits) is the owner's holder's to order.
#pragma once
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace plat {

// Frees an object with `Free`, SDL's call that frees its kind.
template <auto Free>
struct FreeWith {
  template <class T>
  void operator()(T* object) const {
    Free(object);
  }
};

using WindowPtr = std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;
using PalettePtr = std::unique_ptr<SDL_Palette, FreeWith<SDL_FreePalette>>;
using RWopsPtr = std::unique_ptr<SDL_RWops, FreeWith<SDL_RWclose>>;
// Memory that SDL allocated for the caller, such as the text of SDL_GetBasePath.
using SdlTextPtr = std::unique_ptr<char, FreeWith<SDL_free>>;
using FontPtr = std::unique_ptr<TTF_Font, FreeWith<TTF_CloseFont>>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, FreeWith<Mix_FreeChunk>>;

}  // namespace plat
