/*
 * Widens a band about row 230 by ten rows a step, presenting and pausing after each fill;
 * BlackWipe passes a colour function returning zero.
 */
#include "shell/closing_wipe.h"

#include "shell/present.h"
#include "shell/waits.h"

namespace veldara {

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
