// What a full field frame costs: composed (clear, 210 tiles, the heroine) and shown in the
// window with its controls in front, against one plain copy of a frame of the same size, the
// least that showing a drawn frame can cost: a frame as the one before, a frame of a step and a
// frame of a scroll, where every tile changes. The run ends with the ratios.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "field/field_drawing.h"
#include "headless/headless_host.h"
#include "program/startup.h"
#include "sdl/sdl_host.h"
#include "shell/present.h"
#include "test_world.h"

namespace veldara {
namespace {

// The real window (on SDL's dummy video driver) without the wait for the vertical blank.
struct UnpacedHost : plat::SdlHost {
  using SdlHost::SdlHost;
  void waitForVerticalBlank() override {}
};

void BM_PlainFrameCopy(benchmark::State& state) {
  std::vector<uint32_t> from(size_t(kScreenWidth) * kScreenHeight, 0x336699), to(from.size());
  for (auto _ : state) {
    std::copy(from.begin(), from.end(), to.begin());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainFrameCopy);

// A saved game continued on a map of 120 kinds of tile: the field with the status panel at the
// right, in the real window.
struct Field {
  test::TestWorld world;
  std::unique_ptr<UnpacedHost> host;
  std::unique_ptr<Game> game;

  Field() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (int y = 1; y <= 14; ++y)
      for (int x = 1; x <= 15; ++x) world.maps[0].tiles[y][x - 1] = (x + y) % 120;
    world.saveAt(0, 7, 7);
    world.write();
    host = std::make_unique<UnpacedHost>(kCaption, kScreenWidth, kScreenHeight, nullptr);
    host->setSound(std::make_unique<plat::HeadlessSound>());
    game = std::make_unique<Game>(*host, world.folder(), 1);
    Form_Load(*game);
    Command1_Click(*game, 1);
  }
};

// Draws frame k of a kind and presents it, for as long as the benchmark runs.
template <class DrawFrame>
void PresentFrames(benchmark::State& state, DrawFrame drawFrame) {
  Field f;
  Game& g = *f.game;
  int k = 0;
  for (auto _ : state) {
    drawFrame(g, ++k);
    Present(g);
  }
}

// The frame drawn as the one before (the field redrawn where nothing moves).
void BM_FieldFrameComposedAndShown(benchmark::State& state) {
  PresentFrames(state, [](Game& g, int) {
    MapWriteH(g);
    DrawHeroine(g);
  });
}
BENCHMARK(BM_FieldFrameComposedAndShown);

// A frame of a step: the heroine eight pixels on from where she was.
void BM_FieldFrameOfAStep(benchmark::State& state) {
  PresentFrames(state, [](Game& g, int k) {
    MapWriteH(g);
    DrawHeroineAt(g, CellX(g.PosX) + 8 * (k % 4), CellY(g.PosY), 3);
  });
}
BENCHMARK(BM_FieldFrameOfAStep);

// A frame of a scroll to the next map: every tile one cell on from the frame before.
void BM_FieldFrameOfAScroll(benchmark::State& state) {
  PresentFrames(state, [](Game& g, int k) {
    g.dd.ddClear(0, g.dd.ddColor(0));
    for (int y = 1; y <= kMapRows; ++y)
      for (int x = 1; x <= kMapColumns; ++x) DrawTile(g, (x + y + k) % 120, CellX(x), CellY(y));
    DrawHeroine(g);
  });
}
BENCHMARK(BM_FieldFrameOfAScroll);

// Keeps the time of every case (the median when repeated) and prints their ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
        cpuTime[r.run_name.function_name] = r.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> cpuTime;
};

}  // namespace
}  // namespace veldara

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  veldara::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.cpuTime;
  const char* frames[][2] = {{"BM_FieldFrameComposedAndShown", "field frame composed and shown"},
                             {"BM_FieldFrameOfAStep", "a frame of a step"},
                             {"BM_FieldFrameOfAScroll", "a frame of a scroll"}};
  if (t.count("BM_PlainFrameCopy"))
    for (const auto& [name, what] : frames)
      if (t.count(name))
        std::printf("%s: %.1f us, plain frame copy: %.1f us, ratio %.2f\n", what, t[name] / 1000,
                    t["BM_PlainFrameCopy"] / 1000, t[name] / t["BM_PlainFrameCopy"]);
  benchmark::Shutdown();
}
