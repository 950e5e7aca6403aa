/*
 * Makes a throwaway copy of the shipped game folder: the constructor copies the data files, the
 * sounds and the shipped save into a fresh temporary folder, the save methods touch only that
 * copy, and the destructor deletes it.
 */
#include "shipped_world.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace veldara::test {

namespace fs = std::filesystem;

ShippedWorld::ShippedWorld() {
  std::string tmpl = (fs::temp_directory_path() / "veldara-trace-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so tmpl then names the folder it made.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
  folder_ = tmpl;
  // The game folder's save.dat is the player's once a game is saved there: take the shipped one.
  for (const auto& entry : fs::directory_iterator(GAME_DIR)) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    if ((ext == ".dat" && name != "save.dat") || ext == ".wav") fs::copy_file(entry.path(), folder_ / name);
  }
  fs::copy_file(SHIPPED_SAVE, folder_ / "save.dat");
}

ShippedWorld::~ShippedWorld() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(folder_, ec);
}

void ShippedWorld::writeSave(const std::string& text) const {
  std::ofstream(folder_ / "save.dat", std::ios::binary | std::ios::trunc) << text;
}

std::string ShippedWorld::readSave() const {
  std::ifstream in(folder_ / "save.dat", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace veldara::test
