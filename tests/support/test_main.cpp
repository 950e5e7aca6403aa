// The main of the tests that make games and keep frames: Google Test's, with freed memory
// kept in the process.
#include <gtest/gtest.h>
#include <malloc.h>

int main(int argc, char** argv) {
  // A fresh game's drawing surfaces and every kept frame are blocks of hundreds of kilobytes.
  // By default the C library hands such a block back to the system when it is freed, and the
  // next one is made of fresh pages again, which cost most of the time of a test that keeps
  // frames. Blocks up to 32 MiB come from the heap instead, and the heap is not given back.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
