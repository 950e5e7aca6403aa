/*
 * Draws the throw and the blast that the attacks share. Each frame starts with SentouH, draws the
 * sprite at a scale s (also stored in ZoomRate) and then shows the frame. GrowingBlast feeds
 * DrawBlast with s = i / divisor, so the caller picks the final size and the pace.
 */
#include "battle/throw_and_blast.h"

#include "battle/battle_scene.h"

namespace veldara {

void ThrowApproach(Game& g, const EffectSprite& sprite, ThrowPath path, std::initializer_list<int> sides) {
  const int first = path == ThrowPath::Arc ? -7 : -8;
  int y = 280;
  for (int i = first; i < first + 11; ++i) {
    // On the Arc, i = -7 gives Y 245, then 215, 190, 170, 155, 145, 140, then 140 at i = 0, and
    // then 145, 155, 170.
    y = path == ThrowPath::Arc ? y + 5 * i : 280 - 10 * (i + 8);
    SentouH(g);
    const double s = (5 - i) / 12.0;
    g.ZoomRate = s;
    for (int d : sides) {
      const int dx = d * (y - 180);
      DrawStretched(g, sprite, FloorPx(240 - 30 * s) + dx, FloorPx(y - 30 * s), FloorPx(30 * s), FloorPx(30 * s));
    }
    ShowFrame(g, 0.005);
  }
}

void DrawBlast(Game& g, int x0, int y0, double s, int i) {
  g.ZoomRate = s;
  const int size = FloorPx(30 * s);
  DrawStretched(g, kBlastSprite, FloorPx(x0 - 30 * s) - 2 * (6 - i), FloorPx(y0 - 30 * s) - 2 * (6 - i), size, size);
}

void GrowingBlast(Game& g, int x0, int y0, int frames, double divisor, double seconds) {
  for (int i = 1; i <= frames; ++i) {
    SentouH(g);
    DrawBlast(g, x0, y0, i / divisor, i);
    ShowFrame(g, seconds);
  }
}

}  // namespace veldara
