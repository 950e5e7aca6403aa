/*
 * Animates the elemental bombs: three orbs thrown in a shrinking arc, then four spiralling outward
 * from one point while growing.
 */
#include "battle/elemental_orbs.h"

#include <cmath>

#include "battle/battle_scene.h"
#include "shell/present.h"
#include "shell/vb_dsound.h"

namespace veldara {

void OrbThrow(Game& g, const std::array<EffectSprite, 3>& middleLeftRight) {
  PlaySound(g, Sound::Fall);
  int y = 280;
  for (int i = -7; i <= 3; ++i) {
    // From 280, y runs 245, 215, 190, 170, 155, 145, 140, 140, 145, 155, 170: up, a pause, then
    // back down.
    y += 5 * i;
    SentouH(g);
    const double s = (5 - i) / 2.0;
    g.ZoomRate = s;
    const int size = FloorPx(16 * s);
    const int top = FloorPx(y - 16 * s);
    const auto& [middle, left, right] = middleLeftRight;
    DrawStretched(g, middle, FloorPx(240 - 16 * s), top, size, size);
    // At i = -7 the side orbs sit 120 px either side of the middle one, narrowing by 10 each frame
    // to 20 at i = 3.
    DrawStretched(g, left, FloorPx(240 - 16 * s + 10 * (i - 5)), top, size, size);
    DrawStretched(g, right, FloorPx(240 - 16 * s - 10 * (i - 5)), top, size, size);
    ShowFrame(g, 0.005);
  }
}

void OrbSpiral(Game& g, const std::array<EffectSprite, 4>& orbs, int presents) {
  constexpr double kTurnOffsets[4] = {0, 0.5, 1, 1.5};
  for (int j = 0; j <= 200; j += 4) {
    for (int k = 0; k < 4; ++k) {
      // The half turn is 3.14, not pi: the orbs' places depend on it.
      const double a = 3.14 * (j / 100.0 + kTurnOffsets[k]);
      const int size = 50 + j / 8;
      // At j = 0 all four orbs overlap on (210, 145) at side 50; at j = 200 they are 200 px out at
      // side 75.
      DrawStretched(g, orbs[k], 210 + FloorPx(j * std::sin(a)), 145 + FloorPx(j * std::cos(a)), size, size);
    }
    ShowFrame(g, 0.005);
    if (presents == 2) Present(g);
  }
}

void ElementalBombAnimation(Game& g, const EffectSprite& orb) {
  OrbThrow(g, {orb, orb, orb});
  PlaySound(g, Sound::OrbSpiral);
  OrbSpiral(g, {orb, orb, orb, orb}, 2);
  SentouH(g);
}

}  // namespace veldara
