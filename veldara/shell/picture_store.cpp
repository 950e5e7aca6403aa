/*
 * Decodes each embedded picture once, in order, into bitmaps, then turns those after the first 32
 * into surfaces, so surface k matches window picture k.
 */
#include "shell/picture_store.h"

#include <span>

#include "shell/embedded_pictures.h"

namespace veldara {

PictureStore::PictureStore() {
  const std::span<const std::span<const uint8_t>> files = embeddedPictures();
  bitmaps_.reserve(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    try {
      bitmaps_.push_back(plat::readBmp(files[i]));
    } catch (const plat::BitmapError& e) {
      // The index of the failing picture is added to the decoder's message.
      throw plat::BitmapError("stored picture " + std::to_string(i) + ": " + e.what());
    }
  }
  // 42 are required: 32 stored ones plus one for each of the ten window pictures.
  if (bitmaps_.size() != kStoredPictures + 10)
    throw plat::BitmapError("the program holds " + std::to_string(bitmaps_.size()) + " pictures, not 42");
  for (size_t i = kStoredPictures; i < bitmaps_.size(); ++i) surfaces_.push_back(plat::surfaceFromBitmap(bitmaps_[i]));
}

}  // namespace veldara
