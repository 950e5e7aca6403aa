/*
 * Checks that WideDigits drops any minus sign and writes each digit in full-width form.
 */
#include "shell/wide_digits.h"

#include <gtest/gtest.h>

namespace veldara {
namespace {

TEST(WideDigits, AreTheDigitsWithoutSignInFullWidth) {
  EXPECT_EQ(WideDigits(0), "０");
  EXPECT_EQ(WideDigits(12), "１２");
  EXPECT_EQ(WideDigits(-5), "５");
  EXPECT_EQ(WideDigits(-32768), "３２７６８");
}

}  // namespace
}  // namespace veldara
