// The pictures of the battle effects and the three ways an animation frame puts them on screen.
#pragma once
#include <cmath>

#include "shell/game.h"

namespace veldara {

// A rectangle of one of the stored surfaces, drawn with its black colour key.
struct EffectSprite {
  int surf;  // index into Surf
  int x, y, width, height;
};

constexpr EffectSprite kShotSprite{20, 0, 0, 30, 30};
constexpr EffectSprite kBlastSprite{21, 0, 0, 30, 30};
// The bomb's surface is 26 x 26, but only its 25 x 25 corner is drawn.
constexpr EffectSprite kBombSprite{23, 0, 0, 25, 25};
constexpr EffectSprite kFlashSprite1{25, 0, 0, 31, 31};
constexpr EffectSprite kFlashSprite2{26, 0, 0, 31, 31};
constexpr EffectSprite kTornadoSprite{27, 0, 0, 50, 50};
constexpr EffectSprite kRocketSprite{28, 0, 0, 38, 20};
constexpr EffectSprite kCompanionShot{29, 0, 0, 10, 20};
// Cell k (0..5) of the 16 x 96 effect strip: the hit ring's four steps and the orbs.
constexpr EffectSprite EffectCell(int k) { return {22, 0, 16 * k, 16, 16}; }
constexpr EffectSprite kEnesseOrb = EffectCell(2);
constexpr EffectSprite kNiptoOrb = EffectCell(4);
constexpr EffectSprite kDriverOrb = EffectCell(5);

// A position or size worked out in floating point, floored (towards minus infinity) to pixels.
inline int FloorPx(double v) { return int(std::floor(v)); }

// Stretches the sprite onto (x, y, width, height) of the back buffer. The rectangle is passed
// as computed: one that does not lie inside the back buffer is refused and draws nothing.
void DrawStretched(Game& g, const EffectSprite& sprite, int x, int y, int width, int height);
// Copies the sprite at its own size to (x, y), clipped at the edges of the back buffer.
void DrawUnscaled(Game& g, const EffectSprite& sprite, int x, int y);
// Presents the frame, then waits `seconds` on the monotonic clock.
void ShowFrame(Game& g, double seconds);

}  // namespace veldara
