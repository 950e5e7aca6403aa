/*
 * Encodes an RgbImage as PNG through libpng's simplified write interface, either into a byte
 * vector or straight to a file. Both paths go through describe first, which rejects empty or
 * mis-sized images and fills in the png_image header.
 */
#include "png_writer.h"

#include <png.h>

#include <stdexcept>

namespace sheet {
namespace {

// The image as libpng's simplified interface takes it: 8-bit RGB, rows top first.
png_image describe(const RgbImage& image) {
  // rgb must hold exactly width*height*3 bytes; for example, 448 x 320 needs 430080.
  if (image.width <= 0 || image.height <= 0 || image.rgb.size() != size_t(image.width) * size_t(image.height) * 3)
    throw std::runtime_error("PNG: the image has no pixels or not width x height of them");
  // Zero-initialised, so every header field this code leaves unset starts at zero.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(image.width);
  png.height = png_uint_32(image.height);
  png.format = PNG_FORMAT_RGB;
  return png;
}

}  // namespace

std::vector<uint8_t> encodePng(const RgbImage& image) {
  png_image png = describe(image);
  // A row stride of 0 tells libpng the rows are packed, width*3 bytes apart; on failure,
  // png.message holds libpng's error text.
  png_alloc_size_t size = 0;
  // The first call works out the size, the second writes.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgb.data(), 0, nullptr))
    throw std::runtime_error(std::string("PNG: ") + png.message);
  // The second call sets size to the bytes actually written, and the resize trims the vector to
  // that.
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgb.data(), 0, nullptr))
    throw std::runtime_error(std::string("PNG: ") + png.message);
  bytes.resize(size);
  return bytes;
}

void savePng(const std::string& path, const RgbImage& image) {
  png_image png = describe(image);
  // Writes to the path directly, and libpng's message is added to the error text.
  if (!png_image_write_to_file(&png, path.c_str(), 0, image.rgb.data(), 0, nullptr))
    throw std::runtime_error(path + ": cannot be written (" + png.message + ")");
}

}  // namespace sheet
