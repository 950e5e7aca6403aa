// How long a full field frame takes: composing it (clear, 210 tiles, the heroine, the
// controls over it) and handing it to the window.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "field/field_drawing.h"
#include "game_fixture.h"
#include "sdl/sdl_host.h"

namespace veldara {
namespace {

void BM_ComposeFieldFrame(benchmark::State& state) {
  test::GameFixture fx;
  for (int y = 1; y <= 14; ++y)
    for (int x = 1; x <= 15; ++x) fx.world.maps[0].tiles[y][x - 1] = (x + y) % 120;
  Game& g = fx.startFrom(0);
  for (auto _ : state) {
    MapWriteH(g);
    DrawHeroine(g);
    benchmark::DoNotOptimize(g.window.picture().pixels.data());
  }
}
BENCHMARK(BM_ComposeFieldFrame);

void BM_ShowFrameInWindow(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  plat::SdlHost host(kCaption, kScreenWidth, kScreenHeight, nullptr);
  plat::Surface picture(kScreenWidth, kScreenHeight, 0x336699);
  for (auto _ : state) host.show(picture, false);
}
BENCHMARK(BM_ShowFrameInWindow);

}  // namespace
}  // namespace veldara

BENCHMARK_MAIN();
