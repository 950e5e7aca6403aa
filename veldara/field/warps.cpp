#include "field/warps.h"

#include "field/field_drawing.h"
#include "shell/closing_wipe.h"
#include "shell/vb_dsound.h"

namespace veldara {
namespace {

// Compares point i with her place; on a match moves her to point `partner`.
bool WarpFrom(Game& g, int i, int partner) {
  if (g.WarpMap[i] != g.MapNo || g.WarpX[i] != g.PosX || g.WarpY[i] != g.PosY) return false;
  PlaySound(g, Sound::Warp);
  ClosingWipe(g, [](int j) { return (230 - j) * 0x010101; });  // light grey to black
  g.MapNo = g.WarpMap[partner];
  g.PosX = g.WarpX[partner];
  g.PosY = g.WarpY[partner];
  MapWrite(g);
  return true;
}

}  // namespace

void WarpToWarp(Game& g) {
  bool found = false;
  // The odd points first; the scan goes on after a match, so a partner that is itself a later
  // odd point sends her on at once.
  const int count = g.WarpCount;
  for (int i = 1; i <= count - 1; i += 2) found = WarpFrom(g, i, i + 1) || found;
  if (found) return;
  for (int i = 2; i <= count; i += 2) WarpFrom(g, i, i - 1);
}

}  // namespace veldara
