/*
 * Draws dad's shots crossing the battle scene vertically, one step of i per frame, each frame
 * presented and held 0.005 s.
 */
#include "battle/companion_volleys.h"

#include "battle/battle_scene.h"
#include "battle/effect_sprites.h"

namespace veldara {

void ShotVolley(Game& g) {
  for (int i = 0; i <= 240; i += 30) {
    SentouH(g);
    DrawUnscaled(g, kCompanionShot, 240, i);
    DrawUnscaled(g, kCompanionShot, 260, 240 - i);
    DrawUnscaled(g, kCompanionShot, 200, i);
    DrawUnscaled(g, kCompanionShot, 220, 240 - i);
    ShowFrame(g, 0.005);
  }
  // Only this volley redraws the plain scene after its last frame.
  SentouH(g);
}

void BubbliVolley(Game& g) {
  // Step 40 covers the same 240 px in fewer frames than ShotVolley's step of 30.
  for (int i = 0; i <= 240; i += 40) {
    SentouH(g);
    DrawUnscaled(g, kCompanionShot, 240, i);
    DrawUnscaled(g, kCompanionShot, 220, 240 - i);
    ShowFrame(g, 0.005);
  }
}

}  // namespace veldara
