/*
 * Thin wrappers over the blits the effect animations use, plus presenting a frame and then
 * waiting.
 */
#include "battle/effect_sprites.h"

#include "shell/present.h"
#include "shell/waits.h"

namespace veldara {

void DrawStretched(Game& g, const EffectSprite& sprite, int x, int y, int width, int height) {
  // Surface 0 is the back buffer here; the sprite's own rectangle is the source.
  g.dd.ddStretchBlt(0, x, y, width, height, g.Surf[sprite.surf], sprite.x, sprite.y, sprite.width, sprite.height,
                    -1);
}

void DrawUnscaled(Game& g, const EffectSprite& sprite, int x, int y) {
  // ScreenW and ScreenH bound the clip, so a sprite partly off screen is cut rather than dropped.
  g.dd.ddSafeBltFast(0, x, y, sprite.width, sprite.height, g.ScreenW, g.ScreenH, g.Surf[sprite.surf], sprite.x,
                     sprite.y, 0, 0, -1);
}

void ShowFrame(Game& g, double seconds) {
  Present(g);
  Wait(g, seconds);
}

}  // namespace veldara
