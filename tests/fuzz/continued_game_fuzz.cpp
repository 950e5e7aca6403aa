// Fuzzes a continued game played with fuzzed keys on the headless host. The input's first
// three bytes place the saved heroine (map, column, row, each taken modulo its range); every
// two bytes after them are one press: the key, stick direction or button (first byte modulo
// 16), how long it is held and the pause after it (second byte). When the presses are over, a
// player confirms every line that waits and the window is closed. The game must neither crash
// nor hang, and must keep the heroine on the maps.
#include <cstdint>
#include <string>

#include "fuzz_world.h"
#include "headless/headless_host.h"
#include "shell/run.h"
#include "shell/save_file.h"

namespace {

using namespace veldara;
using plat::Key;

constexpr Key kKeys[] = {Key::Space, Key::Esc, Key::Enter, Key::Up, Key::Down,
                         Key::Left,  Key::Right, Key::Q,   Key::W,  Key::A};
constexpr int kStick[] = {2, 4, 6, 8};  // left, up, down, right

// Schedules the presses of `data` from `t` on; returns when the last one is let go.
double Script(plat::HeadlessHost& host, const uint8_t* data, size_t size, double t) {
  for (size_t i = 0; i + 1 < size; i += 2) {
    const int what = data[i] % 16;
    const double hold = 0.01 + 0.02 * (data[i + 1] & 0x0F);
    const double pause = 0.02 * (data[i + 1] >> 4);
    if (what < 10) {
      host.keyDown(kKeys[what], t);
      host.keyUp(kKeys[what], t + hold);
    } else if (what < 14) {
      host.padDirection(kStick[what - 10], t);
      host.padDirection(5, t + hold);
    } else {
      host.padButtons(what == 14 ? 1 : 2, t);
      host.padButtons(0, t + hold);
    }
    t += hold + pause;
  }
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzWorld world;
  if (size < 3) return 0;
  GameState saved;
  saved.TosHP = saved.TosMaxHP = 28;
  saved.TosPow = 21;
  saved.TosSpeed = 17;
  saved.TosCoin = 500;
  for (int k = 1; k <= 9; ++k) saved.BombNum[k] = 3;
  saved.MapNo = int16_t(data[0] % kMapCount);
  saved.PosX = int16_t(1 + data[1] % kMapColumns);
  saved.PosY = int16_t(1 + data[2] % kMapRows);
  world.write("save.dat", SaveFileText(saved));

  plat::HeadlessHost host;
  Game game(host, world.folder(), 7);
  const double start = host.now() + 0.1;
  host.click(184 + 120, 256 + 16, start);  // "つづきから"
  const double over = Script(host, data + 3, size - 3, start + 0.5);
  host.requestClose(over + 0.5);
  host.timeLimit = over + 600;
  // After the presses: Space for every line that waits, as a player would.
  host.onIdle = [&](plat::HeadlessHost& h) {
    if (h.now() < over || !game.form.Label1().visible()) return;
    if (h.keys().isDown(Key::Space))
      h.keys().release(Key::Space);
    else
      h.keys().press(Key::Space);
  };
  try {
    RunGame(game);
  } catch (const plat::HeadlessStall& stall) {
    fuzz::Finding(std::string("the game hung: ") + stall.what());
  }
  if (game.MapNo < 0 || game.MapNo >= kMapCount || game.PosX < 1 || game.PosX > 15 || game.PosY < 1 ||
      game.PosY > 14)
    fuzz::Finding("the heroine left the maps: map " + std::to_string(game.MapNo) + " (" +
                  std::to_string(game.PosX) + ", " + std::to_string(game.PosY) + ")");
  world.restore("save.dat");
  return 0;
}
