/*
 * Shared helpers for battle tests, built around the fixture object fx, which holds the world, the
 * host and the running game. SetUp fills map 5's enemy list and enemy speeds and writes the
 * sounds; newGame then starts on map 5, and stepIntoBattle holds Down for one tick with EncountCnt
 * at 1. The loop helpers drive RunLoopPass, either to the armed timer's due time or until a
 * condition holds within host time. BoundingBox finds where a colour was drawn in a frame, and
 * keepFrames must be called before running for frames to be collected.
 */
#include "battle_fixture.h"

#include <algorithm>
#include <ostream>

#include "program/run.h"
#include "shell/random.h"

namespace veldara::test {

std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "(" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << ")";
}

std::optional<Rect> BoundingBox(const plat::Surface& frame, uint32_t colour, int width, int height) {
  // The box starts inverted, so a colour that is never found leaves x1 at -1. For pixels at (2, 3)
  // and (4, 5) the result is Rect{2, 3, 3, 3}.
  int x0 = width, y0 = height, x1 = -1, y1 = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (frame.at(x, y) == colour) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return std::nullopt;
  return Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

uint32_t SeedWhere(int count, const std::function<bool(const std::vector<float>&)>& ok) {
  std::vector<float> draws(static_cast<size_t>(count));
  // Seeds are tried from 1 upward with a fresh Random each time; the loop never ends if no seed's
  // first count draws satisfy ok.
  for (uint32_t seed = 1;; ++seed) {
    Random r(seed);
    for (float& d : draws) d = r();
    if (ok(draws)) return seed;
  }
}

void BattleFixture::SetUp() {
  fx.world.maps[5].enemies = {3, 4, 5};
  // Each enemy kind gets a different speed.
  for (int k = 0; k < 18; ++k) fx.world.enemies[k].speed = 10 + k;
  fx.world.writeSounds();
}

Game& BattleFixture::newGame() {
  Game& g = fx.startFrom(0);
  g.MapNo = 5;
  g.PosX = 8;
  g.PosY = 7;
  // newGame sets EncountCnt to 20, while stepIntoBattle lowers it to 1 before its tick.
  g.EncountCnt = 20;
  return g;
}

void BattleFixture::paintEnemies(Game& g) {
  for (int k = 0; k < 18; ++k) {
    plat::Surface* s = g.dd.surface(g.Surf[g.TekiPic[k]]);
    // Every kind's picture becomes a solid block of kEnemyColour, so BoundingBox can find it in a
    // frame.
    std::fill(s->pixels.begin(), s->pixels.end(), kEnemyColour);
  }
}

void BattleFixture::stepIntoBattle(Game& g) {
  g.EncountCnt = 1;
  fx.host.keys().press(plat::Key::Down);
  Tick(g, 1);
  fx.host.keys().release(plat::Key::Down);
}

Game& BattleFixture::battleAgainst(int kind) {
  // All three of map 5's enemy slots get the same kind.
  fx.world.maps[5].enemies = {kind, kind, kind};
  Game& g = newGame();
  stepIntoBattle(g);
  return g;
}

void BattleFixture::nextDraws(Game& g, int count, const std::function<bool(const std::vector<float>&)>& ok) {
  // The game's generator is reseeded so that its next count draws are the ones ok accepted.
  g.rng.seed(SeedWhere(count, ok));
}

void BattleFixture::nextTick(Game& g) {
  // The host clock is moved to the armed timer's due time before a single pass.
  fx.host.waitUntil(g.form.timer(ArmedMode(g)).due());
  RunLoopPass(g);
}

void BattleFixture::runToMenu(Game& g) {
  runUntil(g, [&] { return ArmedMode(g) == 3; });
}

void BattleFixture::runUntil(Game& g, const std::function<bool()>& done, double seconds) {
  const double end = fx.host.now() + seconds;
  while (!done()) {
    // The limit is measured on the host clock. An ASSERT failing here returns only from runUntil,
    // and the caller carries on.
    ASSERT_LT(fx.host.now(), end) << "the awaited moment did not come";
    RunLoopPass(g);
  }
}

void BattleFixture::keepFrames() {
  fx.host.onPresent = [this](const plat::Surface& s) { frames.push_back(s); };
}

int BattleFixture::ArmedMode(Game& g) {
  // The lowest-numbered enabled timer from 1 to 5 wins; 0 means none is armed.
  for (int n = 1; n <= 5; ++n)
    if (g.form.timer(n).Enabled()) return n;
  return 0;
}

}  // namespace veldara::test
