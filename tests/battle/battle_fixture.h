// A new game on the test world, set to meet battles: map 5 holds three enemy kinds of
// different speeds, and the heroine stands on its open ground. Battles run through the
// program's own loop; the frames presented on the way can be kept and measured.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace veldara::test {

// A rectangle of a frame (x, y, width, height).
struct Rect {
  int x, y, w, h;
  bool operator==(const Rect&) const = default;
};
// Prints a rectangle as (x, y, width, height) in failure messages.
std::ostream& operator<<(std::ostream& out, const Rect& r);

// The smallest rectangle holding every pixel of `colour`, if any.
std::optional<Rect> BoundingBox(const plat::Surface& frame, uint32_t colour, int width = 626, int height = 453);

// The first seed from which the game's generator draws `count` numbers that satisfy `ok`.
uint32_t SeedWhere(int count, const std::function<bool(const std::vector<float>&)>& ok);

// A colour that no stored picture uses: the enemy's picture filled with it can be found in any frame.
constexpr uint32_t kEnemyColour = 0x12EE34;

class BattleFixture : public ::testing::Test {
 protected:
  explicit BattleFixture(uint32_t seed = 12345) : fx(seed) {}
  void SetUp() override;

  // A new game on map 5, cell (8, 7), facing down.
  Game& newGame();
  // Fills the picture of every enemy kind with kEnemyColour.
  void paintEnemies(Game& g);
  // A step down that empties the encounter counter: FieldMode's tick starts a random battle.
  void stepIntoBattle(Game& g);
  // A new game in a random battle against enemy kind `kind` (all three of map 5's kinds).
  Game& battleAgainst(int kind);
  // The generator set so that the next `count` draws satisfy `ok`.
  void nextDraws(Game& g, int count, const std::function<bool(const std::vector<float>&)>& ok);
  // Runs the program's loop through the armed mode's next tick.
  void nextTick(Game& g);
  // Runs the loop until the command menu is open (CommandMode armed).
  void runToMenu(Game& g);
  // Runs the program's loop until `done` holds; fails after `seconds` of virtual time.
  void runUntil(Game& g, const std::function<bool()>& done, double seconds = 600);
  // Keeps a copy of every frame presented from now on.
  void keepFrames();
  // The armed mode: 0 none, 1 field, 2 battle, 3 command, 4 town, 5 field menu.
  static int ArmedMode(Game& g);

  GameFixture fx;
  std::vector<plat::Surface> frames;
};

}  // namespace veldara::test
