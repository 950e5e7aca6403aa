/*
 * Alternates the whole screen in one colour with the battle scene, each frame presented and held
 * briefly.
 */
#include "battle/colour_flash.h"

#include "battle/battle_scene.h"
#include "battle/effect_sprites.h"

namespace veldara {

void FlashPasses(Game& g, int32_t rgb, int n) {
  for (int pass = 0; pass < n; ++pass) {
    g.dd.ddClear(0, g.dd.ddColor(rgb));
    ShowFrame(g, 0.01);
    SentouH(g);
    ShowFrame(g, 0.01);
  }
}

void ColourFlash(Game& g, int32_t rgb, int n) {
  FlashPasses(g, rgb, n);
  // The passes end on a presented scene; this redraws it once more.
  SentouH(g);
}

}  // namespace veldara
