// Fuzzes a continued game played with fuzzed keys on the headless host, from a fuzzed saved
// game. The input's first 43 bytes are the saved game:
//   bytes 0..2    the heroine's place: map, column, row, each taken modulo its range;
//   bytes 3..32   fifteen 16-bit values, low byte first: hit points, maximum hit points,
//                 attack, speed, coins, battles won, then the counts of bomb kinds 1 to 9; each
//                 taken into the range the saved game's reader accepts: its low 15 bits, the
//                 maximum hit points at least 1, and hit points outside 1..maximum taken
//                 modulo the maximum, plus 1;
//   bytes 33..42  the story flags 1 to 80, one bit each (bit 0 of byte 33 is flag 1): 1 when set.
// Every two bytes after them are one press: the key, stick direction or button (first byte
// modulo 16), how long it is held and the pause after it (second byte). When the presses are
// over, a player confirms every line that waits, and the window is closed once no battle's
// clock runs (or half a minute later). The game must neither crash nor hang, must keep the
// heroine on the maps, and every battle must go on: its clock may not run for ten seconds
// without either side acting, nor a battle last ten seconds after one side has fallen.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "fuzz_world.h"
#include "headless/headless_host.h"
#include "program/run.h"
#include "shell/save_file.h"

namespace {

using namespace veldara;
using plat::Key;

constexpr size_t kSavedBytes = 43;
constexpr double kStill = 10;  // far longer than the slowest gauge takes to pass

constexpr Key kKeys[] = {Key::Space, Key::Esc, Key::Enter, Key::Up, Key::Down,
                         Key::Left,  Key::Right, Key::Q,   Key::W,  Key::A};
constexpr int kStick[] = {2, 4, 6, 8};  // left, up, down, right

// The headless host, with a look at the game each time the program's loop waits for a tick.
struct WatchedHost : plat::HeadlessHost {
  std::function<void()> onLoopWait;
  void waitForMessage(double until) override {
    if (onLoopWait) onLoopWait();
    HeadlessHost::waitForMessage(until);
  }
};

// The saved game of the input's first kSavedBytes bytes.
GameState Saved(const uint8_t* data) {
  auto value = [&](int k) { return int16_t((data[3 + 2 * k] | data[4 + 2 * k] << 8) & 0x7FFF); };
  GameState s;
  s.MapNo = int16_t(data[0] % kMapCount);
  s.PosX = int16_t(1 + data[1] % kMapColumns);
  s.PosY = int16_t(1 + data[2] % kMapRows);
  s.TosMaxHP = std::max<int16_t>(1, value(1));
  s.TosHP = value(0) >= 1 && value(0) <= s.TosMaxHP ? value(0) : int16_t(1 + value(0) % s.TosMaxHP);
  s.TosPow = value(2);
  s.TosSpeed = value(3);
  s.TosCoin = value(4);
  s.SentouKaisu = value(5);
  for (int k = 1; k <= 9; ++k) s.BombNum[k] = value(5 + k);
  for (int i = 1; i <= 80; ++i) s.IventFlag[i] = int16_t(data[33 + (i - 1) / 8] >> ((i - 1) % 8) & 1);
  return s;
}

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
  if (size < kSavedBytes) return 0;
  world.write("save.dat", SaveFileText(Saved(data)));

  WatchedHost host;
  Game game(host, world.folder(), 7);
  const double start = host.now() + 0.1;
  host.click(184 + 120, 256 + 16, start);  // "つづきから"
  const double over = Script(host, data + kSavedBytes, size - kSavedBytes, start + 0.5);
  host.timeLimit = over + 600;
  // After the presses: Space for every line that waits, as a player would.
  host.onIdle = [&](plat::HeadlessHost& h) {
    if (h.now() < over || !game.form.Label1().visible()) return;
    if (h.keys().isDown(Key::Space))
      h.keys().release(Key::Space);
    else
      h.keys().press(Key::Space);
  };
  double lastPresent = host.now(), fallen = -1;
  bool closing = false;
  host.onPresent = [&](const plat::Surface&) { lastPresent = host.now(); };
  host.onLoopWait = [&] {
    const double now = host.now();
    const bool clockRuns = game.form.Timer2.Enabled();
    const bool inBattle = clockRuns || game.form.Timer3.Enabled();
    const std::string battle = "enemy kind " + std::to_string(game.TekiNo) + " of speed " +
                               std::to_string(game.TekiSpeed[game.TekiNo]) + ", the heroine's speed " +
                               std::to_string(game.TosSpeed) + ", threshold " + std::to_string(game.GaugeMax);
    if (clockRuns && now - lastPresent > kStill)
      fuzz::Finding("the battle stands still, neither side acting: " + battle + ", gauges " +
                    std::to_string(game.TimeGauge[1]) + " and " + std::to_string(game.TimeGauge[2]));
    const bool decided = inBattle && (game.TekiHP < 1 || game.TosHP < 1);
    if (!decided) fallen = -1;
    else if (fallen < 0) fallen = now;
    else if (now - fallen > kStill)
      fuzz::Finding("the battle goes on after a side has fallen: " + battle + ", HP " + std::to_string(game.TosHP) +
                    " and " + std::to_string(game.TekiHP));
    if (!closing && now >= over && (!clockRuns || now >= over + 30)) {
      host.requestClose(now);
      closing = true;
    }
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
