// How long the heaviest command animations take on the headless host, whole and per present:
// the drawing of every frame, without the waits and vertical blanks (the clock is virtual).
#include <benchmark/benchmark.h>

#include "battle/command_animation.h"
#include "game_fixture.h"

namespace veldara {
namespace {

// Plays command `state.range(0)` over and over; with `state.range(1)` the host also composes
// the window's picture with its controls at every present, as the real window does.
void BM_CommandAnimation(benchmark::State& state) {
  test::GameFixture fx;
  fx.world.writeSounds();
  Game& g = fx.startFrom(0);
  g.TekiNo = 4;
  fx.host.composePictures = state.range(1) != 0;
  const int before = fx.host.presents;
  for (auto _ : state) CommandAnimation(g, int(state.range(0)));
  const double presents = fx.host.presents - before;
  state.counters["presents"] = presents / double(state.iterations());
  state.counters["per_present"] = benchmark::Counter(presents, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Every command as the tests and the soak run it; the two longest, daviボム (9) and
// ドライバボム (8), also with the window's composing.
BENCHMARK(BM_CommandAnimation)->ArgsProduct({{0, 1, 2, 3, 4, 5, 8, 9}, {0}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandAnimation)->ArgsProduct({{9, 8}, {1}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veldara

BENCHMARK_MAIN();
