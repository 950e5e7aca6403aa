// Owners of SDL objects: each frees its object with SDL's own call when it goes, on every
// path out. Whatever an object needs freed before it (a font before TTF_Quit, a chunk before
// Mix_CloseAudio, a window before its video subsystem quits) is the owner's holder's to order.
#pragma once
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace plat {

struct WindowDestroy {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDestroy>;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct PaletteFree {
  void operator()(SDL_Palette* p) const { SDL_FreePalette(p); }
};
using PalettePtr = std::unique_ptr<SDL_Palette, PaletteFree>;

struct RWopsClose {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RWopsPtr = std::unique_ptr<SDL_RWops, RWopsClose>;

// Memory that SDL allocated for the caller, such as the text of SDL_GetBasePath.
struct SdlFree {
  void operator()(void* p) const { SDL_free(p); }
};
using SdlTextPtr = std::unique_ptr<char, SdlFree>;

struct FontClose {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontClose>;

struct ChunkFree {
  void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

}  // namespace plat
