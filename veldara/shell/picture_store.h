// The pictures stored inside the program: the 32 that become drawing surfaces when a game
// starts, and the window's own (title, status panel, framed windows, cursor, arrows, icon).
#pragma once
#include <vector>

#include "bitmap/bitmap.h"
#include "draw/surface.h"

namespace veldara {

constexpr int kStoredPictures = 32;

enum class WindowPicture { Title, StatusPanel, MessageWindow, CommandMenu, TownMenu, FieldMenu, Cursor,
                           ArrowLeft, ArrowRight, Icon };

class PictureStore {
 public:
  // Decodes the embedded pictures; throws plat::BitmapError when one is damaged.
  PictureStore();
  // Stored picture k (0..31) of the picture store.
  const plat::IndexedBitmap& stored(int k) const { return bitmaps_.at(size_t(k)); }
  // One of the window's pictures, as a bitmap and as pixels ready to show.
  const plat::IndexedBitmap& window(WindowPicture p) const { return bitmaps_.at(kStoredPictures + size_t(p)); }
  const plat::Surface& windowSurface(WindowPicture p) const { return surfaces_.at(size_t(p)); }

 private:
  std::vector<plat::IndexedBitmap> bitmaps_;
  std::vector<plat::Surface> surfaces_;
};

}  // namespace veldara
