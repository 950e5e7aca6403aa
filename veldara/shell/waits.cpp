#include "shell/waits.h"

#include <cstdlib>

namespace veldara {

void WaitFrom(Game& g, double start, double seconds) {
  while (g.host.now() - start <= seconds) g.host.waitUntil(start + seconds);
}

void Wait(Game& g, double seconds) { WaitFrom(g, g.host.now(), seconds); }

void WaitTime(Game& g, int16_t n) { Wait(g, n / 100.0); }

std::string WideDigits(int16_t n) {
  const std::string digits = std::to_string(std::abs(int(n)));
  std::string wide;
  for (char c : digits) {
    // U+FF10 + d in UTF-8: EF BC 90 + d.
    wide += "\xEF\xBC";
    wide += char(0x90 + (c - '0'));
  }
  return wide;
}

void Present(Game& g) { g.dd.ddUpdateWindow(0); }

void ClosingWipe(Game& g, const std::function<int32_t(int j)>& colour) {
  for (int j = 10; j <= 230; j += 10) {
    g.dd.ddFillRect(0, 0, 230 - j, 500, 230 + j, g.dd.ddColor(colour(j)));
    Present(g);
    Wait(g, 0.02);
  }
}

void BlackWipe(Game& g) {
  ClosingWipe(g, [](int) { return 0; });
}

}  // namespace veldara
