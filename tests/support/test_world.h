// A small world of valid data files in a fresh temporary folder, for tests of the start-up,
// the field and the saved game. Every value can be changed before the files are written.
#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace veldara::test {

struct TestMap {
  int north = 0, south = 0, west = 0, east = 0;
  std::array<int, 3> enemies{0, 1, 2};
  int tiles[16][15] = {};  // [row 1..14][column 1..15] tile numbers; index 0 unused
};

struct TestEnemy {
  std::string name = "テスト";
  int hp = 10, pow = 5, speed = 10, bonus = 2, coin = 5;
  std::string special = "テストの特別攻撃！";
  int specialPow = 8;
};

class TestWorld {
 public:
  TestWorld();
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  // Writes every data file and save.dat into the folder.
  void write() const;
  // Writes one file with the given text (to break or replace it after write()).
  void writeFile(const std::string& name, const std::string& text) const;
  // Writes the 21 sound files as short valid waves.
  void writeSounds() const;
  std::string readFile(const std::string& name) const;

  const std::filesystem::path& folder() const { return folder_; }

  std::array<std::array<int, 4>, 49> items{};  // [1..48] map, column, row, bomb kind
  std::array<std::array<int, 3>, 69> warps{};  // [1..68] map, column, row
  std::array<TestMap, 65> maps;
  std::array<std::array<int, 3>, 134> tiles{};  // blocked, sheet column, sheet row
  std::array<TestEnemy, 18> enemies;
  std::vector<int> save;                         // the 98 values of save.dat

  // A saved game to continue, standing on map `map` (x, y) with `hp` hit points of 28.
  void saveAt(int map, int x, int y, int hp = 20) {
    save[0] = hp;
    save[5] = map;
    save[6] = x;
    save[7] = y;
  }

 private:
  std::filesystem::path folder_;
};

// A value of story flag `flag` (1..80) that a saved game may hold, so that flags side by side
// differ: the flags that play sets alternate between 0 and 1 (the screw, 60, and the forest,
// 62, hold 2), and the ones it never sets hold numbers of their own, negative ones among them.
int OwnFlagValue(int flag);

// A short valid PCM wave file.
std::string WaveFile(int samples = 800);
// A PCM wave file whose header says `rate`, `channels` and `bits` and a data chunk of
// `declared` bytes, followed by `data`.
std::string CraftedWave(uint32_t rate, uint16_t channels, uint16_t bits, const std::string& data, uint32_t declared);

}  // namespace veldara::test
