#include "draw/vbddraw.h"

#include <algorithm>

namespace plat {

int32_t VbDDraw::ddInit(int32_t /*window*/, int32_t width, int32_t height, int32_t /*flags*/) {
  ddQuit();
  std::string failedStep;
  if (width <= 0 || height <= 0) {
    failedStep = "Create Back Surface";
  } else if (target_.openDrawing(width, height, failedStep)) {
    backBuffer_ = std::make_unique<Surface>(width, height);
    return 1;
  }
  target_.drawingError("VbDDraw.Dll", "Error in " + failedStep);
  return 0;
}

int32_t VbDDraw::ddQuit() {
  if (backBuffer_) target_.closeDrawing();
  backBuffer_.reset();
  surfaces_.clear();
  return 1;
}

int32_t VbDDraw::ddColor(int32_t rgb) const { return int32_t(pixelOf(rgb)); }

int32_t VbDDraw::ddCreateSurfaceFromBitmap(const IndexedBitmap& bitmap) {
  if (!backBuffer_ || bitmap.width <= 0 || bitmap.height <= 0) return 0;
  auto s = std::make_unique<Surface>(surfaceFromBitmap(bitmap));
  s->colorKey = s->at(0, 0);
  surfaces_.push_back(std::move(s));
  return int32_t(surfaces_.size());
}

Surface* VbDDraw::find(int32_t handle) const {
  if (handle == 0) return backBuffer_.get();
  if (handle < 0 || size_t(handle) > surfaces_.size()) return nullptr;
  return surfaces_[size_t(handle) - 1].get();
}

int32_t VbDDraw::ddSetColorKey(int32_t handle, int32_t pixel) {
  Surface* s = find(handle);
  if (!s) return 0;
  s->colorKey = pixel < 0 ? s->at(0, 0) : uint32_t(pixel);
  return 1;
}

int32_t VbDDraw::ddClear(int32_t handle, int32_t pixel) {
  Surface* s = find(handle);
  if (!s) return 0;
  fillRect(*s, 0, 0, s->width, s->height, uint32_t(pixel));
  return 1;
}

int32_t VbDDraw::ddFillRect(int32_t handle, int32_t left, int32_t top, int32_t right, int32_t bottom,
                            int32_t pixel) {
  Surface* s = find(handle);
  if (!s) return 0;
  // No clipping: a rectangle that is not inside the surface (or is empty) draws nothing.
  if (right <= left || bottom <= top || !s->contains(left, top, right - left, bottom - top)) return 0;
  fillRect(*s, left, top, right - left, bottom - top, uint32_t(pixel));
  return 1;
}

int32_t VbDDraw::ddSafeBltFast(int32_t dst, int32_t x, int32_t y, int32_t w, int32_t h, int32_t clipRight,
                               int32_t clipBottom, int32_t src, int32_t sx, int32_t sy, int32_t srcRight,
                               int32_t srcBottom, int32_t useKey) {
  // 1. Both surfaces must exist.
  Surface* d = find(dst);
  const Surface* s = src == 0 ? nullptr : find(src);
  if (!d || !s) return 0;
  // 2. A negative destination place is cut off the source's start.
  if (x < 0) {
    sx -= x;
    w += x;
    x = 0;
  }
  if (y < 0) {
    sy -= y;
    h += y;
    y = 0;
  }
  // 3. Nothing left to draw.
  if (w <= 0 || h <= 0) return 1;
  // 4. The clip bounds cut the right and bottom.
  if (clipRight != 0 && x + w > clipRight) w = clipRight - x;
  if (clipBottom != 0 && y + h > clipBottom) h = clipBottom - y;
  if (w <= 0 || h <= 0) return 1;
  // 5. A negative source place is cut off, moving the destination along.
  const int32_t sx0 = sx, sy0 = sy;
  if (sx < 0) {
    w += sx;
    x -= sx;
    sx = 0;
  }
  if (sy < 0) {
    h += sy;
    y -= sy;
    sy = 0;
  }
  if (w <= 0 || h <= 0) return 1;
  // 6. The source bounds cut the width and height.
  if (srcRight != 0 && srcRight < w + sx0) w = srcRight - std::max(sx0, 0);
  if (srcBottom != 0 && srcBottom < h + sy0) h = srcBottom - std::max(sy0, 0);
  if (w <= 0 || h <= 0) return 1;
  // 7. What is still outside either surface cannot be copied: the copy is refused.
  if (!d->contains(x, y, w, h) || !s->contains(sx, sy, w, h)) return 0;
  copyRect(*d, x, y, w, h, *s, sx, sy, useKey != 0);
  return 1;
}

int32_t VbDDraw::ddStretchBlt(int32_t dst, int32_t x, int32_t y, int32_t w, int32_t h, int32_t src, int32_t sx,
                              int32_t sy, int32_t sw, int32_t sh, int32_t useKey) {
  Surface* d = find(dst);
  const Surface* s = src == 0 ? nullptr : find(src);
  if (!d || !s) return 0;
  if (w == 0 || h == 0 || sw == 0 || sh == 0) return 1;  // an empty rectangle draws nothing
  // No clipping: rectangles that are not inside their surfaces are refused.
  if (!d->contains(x, y, w, h) || !s->contains(sx, sy, sw, sh)) return 0;
  stretchRect(*d, x, y, w, h, *s, sx, sy, sw, sh, useKey != 0);
  return 1;
}

int32_t VbDDraw::ddUpdateWindow(int32_t handle) {
  const Surface* s = find(handle);
  if (!s || !backBuffer_) return 0;
  // The window shows pictures of the back buffer's size only.
  if (s->width != backBuffer_->width || s->height != backBuffer_->height) return 0;
  target_.presentPicture(*s);
  return 1;
}

}  // namespace plat
