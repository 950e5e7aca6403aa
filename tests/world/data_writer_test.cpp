/*
 * Tests of the writers of the game's data files: a map file, an enemy record encoded as Shift JIS,
 * and a save file. Every line ends in CRLF.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "source/data_writer.h"

namespace worldsrc {
namespace {

TEST(DataWriter, MapFileIsNeighboursEnemiesAndCellsPlusHundred) {
  MapSource m;
  m.north = 1, m.south = 0, m.west = 5, m.east = 2;
  m.enemies = {0, 0, 1};
  // Each cell is written plus 100, so 133 becomes 233 and untouched cells become 100.
  m.tiles[0][0] = 133;
  const std::string text = MapFileText(m);
  EXPECT_EQ(text.substr(0, 16), "1,0,5,2\r\n0,0,1\r\n");
  EXPECT_EQ(text.substr(16, 12), "233,100,100,");
  size_t lines = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') continue;
    ++lines;
    EXPECT_EQ(text[i - 1], '\r');
  }
  // Two lines of neighbours and enemies, then fourteen rows of cells.
  EXPECT_EQ(lines, 16u);
}

TEST(DataWriter, EnemyFileIsOneQuotedShiftJisRecord) {
  EnemyKind e{0, "バブリ", 16, 4, 9, 1, 3, 7, "あ"};
  EXPECT_EQ(EnemyFileText(e), "\"\x83\x6f\x83\x75\x83\x8a\",16,4,9,1,3,\"\x82\xa0\",7\r\n");
  e.name = "😀";
  // An emoji has no Shift JIS form, so writing it throws.
  EXPECT_THROW(EnemyFileText(e), SourceError);
}

TEST(DataWriter, SaveFileIsNinetyLines) {
  std::vector<int> values(98, 0);
  values[1] = 28;
  values[97] = -3;
  // The 98 values fill 90 lines, the first line holding nine of them.
  const std::string text = SaveFileText(values);
  EXPECT_EQ(text.substr(0, 22), "0,28,0,0,0,0,0,0,0\r\n0\r");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 90);
  EXPECT_EQ(text.substr(text.size() - 4), "-3\r\n");
}

}  // namespace
}  // namespace worldsrc
