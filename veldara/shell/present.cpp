/*
 * Shows each finished frame, after acting on any requested close.
 */
#include "shell/present.h"

namespace veldara {

void Present(Game& g) {
  g.window.handleClose();
  g.dd.ddUpdateWindow(0);
}

}  // namespace veldara
