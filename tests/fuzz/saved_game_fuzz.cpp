// Fuzzes the reader of the saved game and its write/read round trip: the input is save.dat.
// What the reader accepts as a saved game must hold only values that play can make (the
// heroine on the maps, hit points up to their maximum, no count below 0, the story flags that
// play sets at its values), and the saved game written from it must read back to the same values.
#include <cstdint>
#include <string>

#include "fuzz_world.h"
#include "headless/headless_host.h"
#include "shell/data_file.h"
#include "shell/save_file.h"
#include "shell/world_tables.h"

using namespace veldara;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzWorld world;
  static plat::HeadlessHost host;
  static Game game(host, world.folder(), 1);
  world.write("save.dat", std::string(reinterpret_cast<const char*>(data), size));
  try {
    ReadSaveFile(game);
  } catch (const DataError& error) {
    if (std::string(error.what()).find("save.dat") == std::string::npos)
      fuzz::Finding(std::string("the error does not name save.dat: ") + error.what());
    return 0;
  }
  if (game.TosHP != 0 && (game.MapNo < 0 || game.MapNo >= kMapCount || game.PosX < 1 ||
                          game.PosX > kMapColumns || game.PosY < 1 || game.PosY > kMapRows))
    fuzz::Finding("a saved game was accepted with the heroine off the maps");
  if (game.TosHP != 0) {
    bool played = game.TosHP >= 1 && game.TosHP <= game.TosMaxHP && game.TosPow >= 0 && game.TosSpeed >= 0 &&
                  game.TosCoin >= 0 && game.SentouKaisu >= 0;
    for (int k = 1; k <= 9; ++k) played = played && game.BombNum[k] >= 0;
    for (int i = 1; i <= 80; ++i) {
      const bool setInPlay = i <= 40 || i == 60 || i == 62 || i == 69 || i >= 72;
      const int highest = i == 60 || i == 62 ? 2 : 1;
      played = played && (!setInPlay || (game.IventFlag[i] >= 0 && game.IventFlag[i] <= highest));
    }
    if (!played) fuzz::Finding("a saved game was accepted with a value that play cannot make");
  }
  const std::string written = SaveFileText(game);
  world.write("save.dat", written);
  try {
    ReadSaveFile(game);
  } catch (const DataError& error) {
    fuzz::Finding(std::string("the written saved game does not read back: ") + error.what());
  }
  if (SaveFileText(game) != written) fuzz::Finding("the written saved game reads back to other values");
  return 0;
}
