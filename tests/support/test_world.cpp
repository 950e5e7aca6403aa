/*
 * Builds a temporary game folder from tables held in memory: the constructor fills in defaults, a
 * test changes them, and write() turns them into the comma-separated CRLF files the game reads.
 * CraftedWave builds PCM WAVE files byte by byte, and writeSounds fills all 21 sound files with
 * one short tone. The destructor removes the folder.
 */
#include "test_world.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "text/codepage.h"

namespace veldara::test {
namespace {

// Joins the values with commas and ends with CRLF, so {1, 15, 14} gives "1,15,14\r\n".
std::string line(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += (s.empty() ? "" : ",") + std::to_string(v);
  return s + "\r\n";
}

// Appends the value little-endian: 0x1234 appends 0x34 and then 0x12, and a negative value keeps
// its two's-complement low bytes.
void put16(std::string& s, int v) {
  s += char(v & 0xFF);
  s += char((v >> 8) & 0xFF);
}
void put32(std::string& s, uint32_t v) {
  put16(s, int(v & 0xFFFF));
  put16(s, int(v >> 16));
}

}  // namespace

TestWorld::TestWorld() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "veldara-test-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
  folder_ = tmpl;
  // Every item, warp and map starts somewhere harmless: items and warps on map 1's corner.
  for (int i = 1; i <= 48; ++i) items[i] = {1, 1, 1, 1};
  for (int i = 1; i <= 68; ++i) warps[i] = {1, 15, 14};
  // Tiles 100 and up get 1 in the first field and the rest get 0; the other two fields lay the
  // tiles out 14 to a row, so tile 30 gets column 2, row 2.
  for (int t = 0; t < 134; ++t) tiles[t] = {t >= 100 ? 1 : 0, t % 14, t / 14 % 10};
  for (int k = 0; k < 18; ++k) enemies[k].name = "テキ" + std::to_string(k);
  // No saved game, as the game is shipped: hit points 0, then a new game's values.
  save = {0, 28, 21, 17, 20, 0, 11, 9, 0};
  // The first nine values make write()'s first line; the zeros that pad the rest out to 98 values
  // go one to a line.
  save.resize(98);
}

TestWorld::~TestWorld() {
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

void TestWorld::writeFile(const std::string& name, const std::string& text) const {
  // A new file in place of the old one: a written file cut to nothing is written out to the
  // disk when it is closed, which made every fresh game after the first wait for the disk.
  std::error_code ec;
  std::filesystem::remove(folder_ / name, ec);
  std::ofstream out(folder_ / name, std::ios::binary);
  out << text;
}

std::string TestWorld::readFile(const std::string& name) const {
  std::ifstream in(folder_ / name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void TestWorld::write() const {
  std::string text;
  for (int i = 1; i <= 48; ++i) text += line({items[i][0], items[i][1], items[i][2], items[i][3]});
  writeFile("item.dat", text);
  text.clear();
  for (int i = 1; i <= 68; ++i) text += line({warps[i][0], warps[i][1], warps[i][2]});
  writeFile("warp.dat", text);
  for (int m = 0; m < 65; ++m) {
    const TestMap& map = maps[m];
    text = line({map.north, map.south, map.west, map.east}) + line({map.enemies[0], map.enemies[1], map.enemies[2]});
    for (int y = 1; y <= 14; ++y) {
      std::string row;
      // Each map tile is written as its value plus 100, with rows y 1 to 14 and columns x 1 to 15.
      for (int x = 1; x <= 15; ++x) row += (x > 1 ? "," : "") + std::to_string(map.tiles[y][x - 1] + 100);
      text += row + "\r\n";
    }
    writeFile("map" + std::to_string(m) + ".dat", text);
  }
  text.clear();
  for (int t = 0; t < 134; ++t) text += line({tiles[t][0], tiles[t][1], tiles[t][2]});
  writeFile("mapdata.dat", text);
  for (int k = 0; k < 18; ++k) {
    const TestEnemy& e = enemies[k];
    // The enemy's name and special are written quoted, after conversion to code page 932.
    text = "\"" + *plat::utf8ToCp932(e.name) + "\"," + std::to_string(e.hp) + "," + std::to_string(e.pow) + "," +
           std::to_string(e.speed) + "," + std::to_string(e.bonus) + "," + std::to_string(e.coin) + ",\"" +
           *plat::utf8ToCp932(e.special) + "\"," + std::to_string(e.specialPow) + "\r\n";
    writeFile("enem" + std::to_string(k) + ".dat", text);
  }
  text.clear();
  for (int i = 0; i < 9; ++i) text += (i ? "," : "") + std::to_string(save[size_t(i)]);
  text += "\r\n";
  for (size_t i = 9; i < save.size(); ++i) text += std::to_string(save[i]) + "\r\n";
  writeFile("save.dat", text);
}

int OwnFlagValue(int flag) {
  if (flag == 60 || flag == 62) return 2;
  // Flags that play sets get 0 or 1 by parity; any other flag gets a value of its own, so 41 gives
  // 1041 and 42 gives -42.
  const bool setInPlay = flag <= 40 || flag == 69 || flag >= 72;
  if (setInPlay) return flag % 2;
  return flag % 2 ? 1000 + flag : -flag;
}

std::string CraftedWave(uint32_t rate, uint16_t channels, uint16_t bits, const std::string& data, uint32_t declared) {
  std::string w = "RIFF";
  // The RIFF size counts the 36 header bytes after it plus the data actually present, whatever
  // `declared` says.
  put32(w, uint32_t(36 + data.size()));
  w += "WAVEfmt ";
  put32(w, 16);
  put16(w, 1);  // PCM
  put16(w, channels);
  put32(w, rate);
  put32(w, rate * channels * bits / 8);  // bytes a second
  put16(w, channels * bits / 8);         // bytes a frame
  put16(w, bits);
  w += "data";
  // `declared` may differ from data.size(), so a header can claim more data than the file holds.
  put32(w, declared);
  return w + data;
}

std::string WaveFile(int samples) {
  std::string data;
  // A square wave of ±8000 that flips every 20 samples, 16-bit mono at 22050 Hz.
  for (int i = 0; i < samples; ++i) put16(data, (i / 20) % 2 ? 8000 : -8000);
  return CraftedWave(22050, 1, 16, data, uint32_t(data.size()));
}

void TestWorld::writeSounds() const {
  for (int n = 1; n <= 21; ++n) {
    char name[16];
    // %02d pads the number, giving sound01.wav through sound21.wav.
    std::snprintf(name, sizeof name, "sound%02d.wav", n);
    writeFile(name, WaveFile());
  }
}

}  // namespace veldara::test
