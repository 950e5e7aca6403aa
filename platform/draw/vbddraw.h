// The drawing library the game draws through: surfaces named by 32-bit handles, 0 the back
// buffer; unscaled copies with the game's clipping rule, scaled copies and fills that refuse
// a rectangle outside the surface, and a present that shows the back buffer in the window.
// Every operation has drawn its pixels when it returns.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/bitmap.h"
#include "draw/surface.h"

namespace plat {

// What the drawing library needs of the window it draws into.
class DrawTarget {
 public:
  virtual ~DrawTarget() = default;
  // Makes the window ready for w x h pictures; on failure names the failing step.
  virtual bool openDrawing(int w, int h, std::string& failedStep) = 0;
  // Gives the window back its own drawing.
  virtual void closeDrawing() = 0;
  // Waits for the display's next vertical blank and shows the picture, controls in front; the
  // picture has the size the drawing was opened with.
  virtual void presentPicture(const Surface& picture) = 0;
  // The library's own error box.
  virtual void drawingError(const std::string& title, const std::string& text) = 0;
};

class VbDDraw {
 public:
  explicit VbDDraw(DrawTarget& target) : target_(target) {}

  // Starts drawing into the window: a back buffer of width x height. 1 success, 0 failure
  // (after the box titled "VbDDraw.Dll" naming the failing step).
  int32_t ddInit(int32_t window, int32_t width, int32_t height, int32_t flags);
  // Releases the back buffer and every surface; always 1, harmless when nothing was started.
  int32_t ddQuit();
  // The pixel value of a colour red + 256 * green + 65536 * blue.
  int32_t ddColor(int32_t rgb) const;
  // A new surface holding a copy of the bitmap, its key the top-left pixel; 0 on failure.
  int32_t ddCreateSurfaceFromBitmap(const IndexedBitmap& bitmap);
  // Sets the surface's transparent pixel value (negative: its top-left pixel). 1 or 0.
  int32_t ddSetColorKey(int32_t surface, int32_t pixel);
  // Fills the whole surface.
  int32_t ddClear(int32_t surface, int32_t pixel);
  // Fills (left, top) up to (right, bottom), refused when not inside the surface.
  int32_t ddFillRect(int32_t surface, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t pixel);
  // Unscaled copy with the clipping rule of the game (see the source for its order).
  int32_t ddSafeBltFast(int32_t dst, int32_t x, int32_t y, int32_t width, int32_t height, int32_t clipRight,
                        int32_t clipBottom, int32_t src, int32_t srcX, int32_t srcY, int32_t srcRight,
                        int32_t srcBottom, int32_t useKey);
  // Scaled copy, refused when a rectangle does not lie inside its surface.
  int32_t ddStretchBlt(int32_t dst, int32_t x, int32_t y, int32_t width, int32_t height, int32_t src, int32_t srcX,
                       int32_t srcY, int32_t srcWidth, int32_t srcHeight, int32_t useKey);
  // Presents the surface (0: the back buffer) in the window; refused for a surface of another
  // size than the back buffer.
  int32_t ddUpdateWindow(int32_t surface);

  // The surface of a handle (0: the back buffer), or null.
  const Surface* surface(int32_t handle) const { return find(handle); }
  Surface* surface(int32_t handle) { return find(handle); }
  bool started() const { return backBuffer_ != nullptr; }

 private:
  Surface* find(int32_t handle) const;

  DrawTarget& target_;
  std::unique_ptr<Surface> backBuffer_;
  std::vector<std::unique_ptr<Surface>> surfaces_;  // handle k is surfaces_[k - 1]
};

}  // namespace plat
