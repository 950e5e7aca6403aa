// The contact sheet's PNG files read back as the image that was written.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

#include "png_writer.h"

namespace {

// The PNG's pixels as 8-bit RGB, read by libpng (which checks every chunk); empty when it
// cannot be read.
sheet::RgbImage readBack(const std::vector<uint8_t>& bytes) {
  // This uses libpng's simplified API. PNG_FORMAT_RGB asks for three bytes per pixel, and a row
  // stride of 0 means packed rows.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
  png.format = PNG_FORMAT_RGB;
  sheet::RgbImage image(int(png.width), int(png.height));
  if (!png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr)) return {};
  return image;
}

sheet::RgbImage Sample() {
  sheet::RgbImage image(3, 2);
  image.set(0, 0, 255, 0, 0);
  image.set(1, 0, 0, 128, 0);
  image.set(2, 1, 1, 2, 3);
  return image;
}

TEST(PngWriter, ThePixelsReadBackAsWritten) {
  const sheet::RgbImage image = Sample();
  const std::vector<uint8_t> png = sheet::encodePng(image);
  ASSERT_GE(png.size(), 8u);
  EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
  const sheet::RgbImage back = readBack(png);
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.rgb, image.rgb);
}

TEST(PngWriter, AFileHoldsTheSameImage) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "veldara-png-writer-test.png";
  sheet::savePng(file.string(), Sample());
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&png, file.string().c_str())) << png.message;
  png.format = PNG_FORMAT_RGB;
  sheet::RgbImage back(int(png.width), int(png.height));
  ASSERT_TRUE(png_image_finish_read(&png, nullptr, back.rgb.data(), 0, nullptr)) << png.message;
  EXPECT_EQ(back.rgb, Sample().rgb);
  // The file is removed before the failing save is tried.
  std::filesystem::remove(file);
  // Saving into a folder that does not exist must throw runtime_error.
  EXPECT_THROW(sheet::savePng((file / "no-folder" / "x.png").string(), Sample()), std::runtime_error);
}

}  // namespace
