// A fresh game on the headless host over a test world.
#pragma once
#include <memory>

#include "headless/headless_host.h"
#include "shell/game.h"
#include "test_world.h"

namespace veldara::test {

class GameFixture {
 public:
  explicit GameFixture(uint32_t seed = 12345) : seed_(seed) {}

  // Writes the world and makes the game (no procedure has run yet).
  Game& make();
  // Makes the game and runs Form_Load; the title shows.
  Game& loadTitle();
  // Makes the game and starts it from title button `index`, as a click would.
  Game& startFrom(int index);

  // The centre of title button `index` in the window.
  static std::pair<int, int> buttonCentre(int index);

  TestWorld world;
  plat::HeadlessHost host;
  std::unique_ptr<Game> game;

 private:
  uint32_t seed_;
};

}  // namespace veldara::test
