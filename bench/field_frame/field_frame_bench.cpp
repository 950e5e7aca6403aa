// What a full field frame costs: composed (clear, 210 tiles, the heroine) and shown in the
// window with its controls in front, against one plain copy of a frame of the same size, the
// least that showing a drawn frame can cost. The run ends with the ratio of the two.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "field/field_drawing.h"
#include "headless/headless_host.h"
#include "sdl/sdl_host.h"
#include "shell/startup.h"
#include "shell/waits.h"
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

void BM_FieldFrameComposedAndShown(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  test::TestWorld world;
  for (int y = 1; y <= 14; ++y)
    for (int x = 1; x <= 15; ++x) world.maps[0].tiles[y][x - 1] = (x + y) % 120;
  world.saveAt(0, 7, 7);
  world.write();
  UnpacedHost host(kCaption, kScreenWidth, kScreenHeight, nullptr);
  host.setSound(std::make_unique<plat::HeadlessSound>());
  Game g(host, world.folder(), 1);
  Form_Load(g);
  Command1_Click(g, 1);  // a saved game continued: the field with the status panel at the right
  for (auto _ : state) {
    MapWriteH(g);
    DrawHeroine(g);
    Present(g);
  }
}
BENCHMARK(BM_FieldFrameComposedAndShown);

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
  if (t.count("BM_PlainFrameCopy") && t.count("BM_FieldFrameComposedAndShown"))
    std::printf("field frame composed and shown: %.1f us, plain frame copy: %.1f us, ratio %.2f\n",
                t["BM_FieldFrameComposedAndShown"] / 1000, t["BM_PlainFrameCopy"] / 1000,
                t["BM_FieldFrameComposedAndShown"] / t["BM_PlainFrameCopy"]);
  benchmark::Shutdown();
}
