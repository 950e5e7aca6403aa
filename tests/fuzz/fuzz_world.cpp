#include "fuzz_world.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace veldara::fuzz {

namespace fs = std::filesystem;
namespace {

void Put(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xFF);
}

// A valid PCM wave of 100 silent 16-bit samples.
std::string ShortWave() {
  std::string w = "RIFF";
  Put(w, 36 + 200, 4);
  w += "WAVEfmt ";
  Put(w, 16, 4);
  Put(w, 1, 2);      // PCM
  Put(w, 1, 2);      // mono
  Put(w, 22050, 4);  // samples a second
  Put(w, 44100, 4);  // bytes a second
  Put(w, 2, 2);
  Put(w, 16, 2);
  w += "data";
  Put(w, 200, 4);
  return w + std::string(200, '\0');
}

}  // namespace

FuzzWorld::FuzzWorld() {
  std::string tmpl = (fs::temp_directory_path() / "veldara-fuzz-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
  folder_ = tmpl;
  auto keep = [&](const fs::path& from, const std::string& name) {
    std::ifstream in(from, std::ios::binary);
    original_[name] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    write(name, original_[name]);
  };
  // The game folder's save.dat is the player's once a game is saved there: take the shipped one.
  for (const auto& entry : fs::directory_iterator(GAME_DIR)) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    if (ext == ".dat" && name != "save.dat") keep(entry.path(), name);
  }
  keep(SHIPPED_SAVE, "save.dat");
  // Short sounds: reading the long ones would take most of a continued game's run.
  for (int n = 1; n <= 21; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "sound%02d.wav", n);
    original_[name] = ShortWave();
    write(name, original_[name]);
  }
}

FuzzWorld::~FuzzWorld() {
  std::error_code ec;
  fs::remove_all(folder_, ec);
}

void FuzzWorld::write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(folder_ / name, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out.flush()) throw std::runtime_error((folder_ / name).string() + ": cannot be written");
}

void Finding(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  std::abort();
}

}  // namespace veldara::fuzz
