// A fresh game on the headless host over a test world.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "headless/headless_host.h"
#include "shell/game.h"
#include "test_world.h"

namespace veldara::test {

class GameFixture {
 public:
  explicit GameFixture(uint32_t seed = 12345) : seed_(seed) {}

  // Writes the world and makes the game (no procedure has run yet). The host's hooks that
  // watch frames (onPresent, onShow) end here: a test sets them for the game it has made.
  Game& make();
  // Makes the game and runs Form_Load; the title shows.
  Game& loadTitle();
  // Makes the game and starts it from title button `index`, as a click would. A new game's
  // opening story is played through, each line confirmed, before it returns; the sounds
  // played are recorded from then on.
  Game& startFrom(int index);

  // From now on a player confirms every message line that waits, pressing Space once for
  // each, and records the lines in `lines`.
  void confirmLines();
  // A key pressed and let go before the next read: it reads pressed once.
  void tapNow(plat::Key k);

  // A player that confirms every line that waits, pressing Space once for each, and records
  // the lines in `record` when it is given.
  std::function<void(plat::HeadlessHost&)> linePlayer(std::vector<std::string>* record);

  // The centre of title button `index` in the window.
  static std::pair<int, int> buttonCentre(int index);

  TestWorld world;
  plat::HeadlessHost host;
  std::unique_ptr<Game> game;
  std::vector<std::string> lines;

 private:
  uint32_t seed_;
};

}  // namespace veldara::test
