// 8-bit palette bitmaps through SDL: written and read back whole, and every other kind of file
// refused with a clear error.
#include "bitmap/bitmap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "owners/sdl_owners.h"

namespace plat {
namespace {

// A file of this test's own: the tests run side by side.
std::string TempFile() {
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  return (std::filesystem::temp_directory_path() /
          ("veldara-bitmap-" + test + "-" + std::to_string(::getpid()) + ".bmp"))
      .string();
}

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 5 x 3 (rows padded in the file), three colours, black first.
IndexedBitmap Sample() {
  IndexedBitmap b;
  b.width = 5;
  b.height = 3;
  b.palette = {{0, 0, 0}, {255, 10, 20}, {1, 2, 3}};
  b.pixels = {0, 1, 2, 1, 0, 2, 2, 2, 1, 1, 0, 0, 1, 2, 0};
  return b;
}

TEST(Bitmap, WrittenAndReadBackWhole) {
  const std::string file = TempFile();
  saveBmpFile(file, Sample());
  const IndexedBitmap fromFile = loadBmpFile(file);
  const IndexedBitmap fromBytes = readBmp(FileBytes(file));
  for (const IndexedBitmap& b : {fromFile, fromBytes}) {
    EXPECT_EQ(b.width, 5);
    EXPECT_EQ(b.height, 3);
    EXPECT_EQ(b.palette, Sample().palette);
    EXPECT_EQ(b.pixels, Sample().pixels);
  }
  std::filesystem::remove(file);
}

TEST(Bitmap, OtherFilesAreRefusedNamingTheFile) {
  const std::string file = TempFile();
  // A colour bitmap of 24 bits.
  const SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24));
  ASSERT_NE(rgb, nullptr);
  ASSERT_EQ(SDL_SaveBMP(rgb.get(), file.c_str()), 0);
  EXPECT_THROW(readBmp(FileBytes(file)), BitmapError);
  try {
    loadBmpFile(file);
    FAIL() << "a 24-bit bitmap was read";
  } catch (const BitmapError& e) {
    EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("8-bit"), std::string::npos) << e.what();
  }
  // A pixel beyond the palette, cut-off bytes, no bitmap at all.
  IndexedBitmap beyond = Sample();
  beyond.pixels[7] = 9;
  saveBmpFile(file, beyond);
  EXPECT_THROW(loadBmpFile(file), BitmapError);
  std::vector<uint8_t> bytes = FileBytes(file);
  bytes.resize(bytes.size() - 10);
  EXPECT_THROW(readBmp(bytes), BitmapError);
  EXPECT_THROW(readBmp(std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}), BitmapError);
  std::filesystem::remove(file);
  EXPECT_THROW(loadBmpFile(file), BitmapError);
}

}  // namespace
}  // namespace plat
