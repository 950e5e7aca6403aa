/*
 * Tests DataFile, which reads the values of a named data file one at a time through number() and
 * text(), in order, and turns code page 932 text into UTF-8. Each test builds a DataFile from a
 * file name and its contents. It then either compares the values read or compares the message of
 * the DataError that a bad read throws. That message names the file and the 1-based position of
 * the value.
 */
#include "shell/data_file.h"

#include <gtest/gtest.h>

namespace veldara {
namespace {

// Reads n numbers in order. It takes the DataFile by value, so callers move theirs in, and a
// DataError from any read passes straight out.
std::vector<int> numbers(DataFile f, int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(f.number());
  return v;
}

TEST(DataFile, SeparatorsAndLayoutsReadTheSame) {
  const std::vector<int> want{1, -2, 3, 4};
  // Commas, CRLF or LF line ends, spaces around values, blank lines and a quoted number must all
  // give the same four numbers, so a blank line adds no value.
  for (const char* text : {"1,-2,3,4", "1\r\n-2\r\n3\r\n4\r\n", "1\n-2\n3\n4", " 1 , -2 ,\r\n 3,4 ",
                           "1,-2,\n\n3\r\n\r\n4", "\"1\",-2,3,4"}) {
    EXPECT_EQ(numbers(DataFile("t.dat", text), 4), want) << text;
  }
}

TEST(DataFile, QuotedTextHoldsCommasAndUnquotedTextEndsAtOne) {
  // Spaces at the ends of a value are dropped, but the comma inside the quotes belongs to the
  // text, and so does the inner space of "ef gh".
  DataFile f("enem0.dat", "\"ab, cd\" , ef gh ,ij\r\n");
  EXPECT_EQ(f.text(), "ab, cd");
  EXPECT_EQ(f.text(), "ef gh");
  EXPECT_EQ(f.text(), "ij");
}

TEST(DataFile, Cp932TextComesOutAsUtf8) {
  // "バブリ" in code page 932.
  DataFile f("enem0.dat", std::string("\x83\x6f\x83\x75\x83\x8a,5"));
  EXPECT_EQ(f.text(), "バブリ");
  EXPECT_EQ(f.number(), 5);
}

// Each case reads three numbers from "map3.dat", and the whole message is compared, so its wording
// is part of what DataFile promises.
TEST(DataFile, ErrorsNameTheFileAndTheValue) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"1,2", "map3.dat: the file ends after 2 values; value 3 is missing"},
      {"1,40000,2", "map3.dat, value 2: 40000 does not fit a 16-bit number (-32768..32767)"},
      {"1,-32769,2", "map3.dat, value 2: -32769 does not fit a 16-bit number (-32768..32767)"},
      {"1,x7,2", "map3.dat, value 2: \"x7\" is not a whole number"},
      {"1,,2", "map3.dat, value 2: a number is expected, the value is empty"},
      {"1,+-5,2", "map3.dat, value 2: \"+-5\" is not a whole number"},
      {"1,+,2", "map3.dat, value 2: \"+\" is not a whole number"},
      // A comma that ends a line belongs to the line end; when the file then runs short, the
      // value left empty there is named.
      {"1,\r\n2", "map3.dat, value 2: the value is empty: line 1 ends with a comma, and the file ends after 2 values"},
      {"1\r\n2,", "map3.dat, value 3: the value is empty: line 2 ends with a comma, and the file ends after 2 values"},
      {"1\n\n2 , \n", "map3.dat, value 3: the value is empty: line 3 ends with a comma, and the file ends after 2 values"},
      // A quote right after a separator opens a later value: the text before has lost its own.
      {"\"1,\"2\",3", "map3.dat, value 1: the quoted text \"1\" has no closing quote; the next quote opens a later value"},
      {"\"1\r\n\"2\",3", "map3.dat, value 1: the quoted text \"1\" has no closing quote; the next quote opens a later value"},
      {"\"1\"x,2,3", "map3.dat, value 1: text follows the closing quote"},
      {"1,\"2, 3\"4", "map3.dat, value 2: text follows the closing quote"},
  };
  for (const Case& c : cases) {
    DataFile f("map3.dat", c.text);
    try {
      // If all three reads succeed, ADD_FAILURE records the text that should have been rejected,
      // and the loop goes on.
      numbers(std::move(f), 3);
      ADD_FAILURE() << c.text;
    } catch (const DataError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// A long value is cut to 32 characters and an ellipsis. Bytes that are not printable show as \x
// with two upper-case hex digits. Whole code page 932 characters are converted, while a lone lead
// byte counts as unprintable.
TEST(DataFile, ABadValueIsEchoedShortAndPrintable) {
  struct Case {
    std::string value;
    std::string shown;
  } cases[] = {
      {std::string(3'000'000, '7'), std::string(32, '7') + "… does not fit a 16-bit number (-32768..32767)"},
      {std::string("7\0x", 3), "\"7\\x00x\" is not a whole number"},
      {"\"1\r\n2\x01\xff\"", "\"1\\x0D\\x0A2\\x01\\xFF\" is not a whole number"},
      {"\x82\x50\x82\x51", "\"１２\" is not a whole number"},  // full-width digits in code page 932
      {"\x82", "\"\\x82\" is not a whole number"},              // half a character
  };
  for (const Case& c : cases) {
    // The bad value sits between two good ones, so the first read succeeds and the second throws,
    // naming value 2.
    DataFile f("map3.dat", "1," + c.value + ",2");
    f.number();
    try {
      f.number();
      ADD_FAILURE() << c.shown;
    } catch (const DataError& e) {
      EXPECT_EQ(e.what(), "map3.dat, value 2: " + c.shown);
    }
  }
}

TEST(DataFile, RangeCheckNamesWhatIsOutside) {
  DataFile f("item.dat", "65");
  try {
    // The range lo..hi is inclusive, and the third argument leads the value in the message.
    f.number(0, 64, "map");
    FAIL();
  } catch (const DataError& e) {
    EXPECT_STREQ(e.what(), "item.dat, value 1: map 65 is outside 0..64");
  }
}

TEST(DataFile, EdgesOfTheSixteenBitRangeAreAccepted) {
  // Both ends of the 16-bit range pass, and one leading plus is accepted, unlike "+-5" and a bare
  // "+".
  DataFile f("save.dat", "-32768,32767,+5");
  EXPECT_EQ(f.number(), -32768);
  EXPECT_EQ(f.number(), 32767);
  EXPECT_EQ(f.number(), 5);
}

}  // namespace
}  // namespace veldara
