/*
 * Waits on the host clock and an idle pause, each checking for a close first.
 */
#include "shell/waits.h"

namespace veldara {

void WaitFrom(Game& g, double start, double seconds) {
  // Loops in case waitUntil returns early; <= keeps waiting until strictly past the deadline.
  while (g.host.now() - start <= seconds) {
    g.window.handleClose();
    g.host.waitUntil(start + seconds);
  }
}

void Idle(Game& g) {
  g.window.handleClose();
  g.host.idle();
}

void Wait(Game& g, double seconds) { WaitFrom(g, g.host.now(), seconds); }

// n = 50 waits 0.5 seconds.
void WaitTime(Game& g, int16_t n) { Wait(g, n / 100.0); }

}  // namespace veldara
