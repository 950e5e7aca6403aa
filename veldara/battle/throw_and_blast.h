// The two moves most of the heroine's attacks share: a shot or bomb thrown towards the enemy,
// shrinking as it goes, and a blast that grows about a point.
#pragma once
#include <initializer_list>

#include "battle/effect_sprites.h"

namespace veldara {

// The two paths of a thrown shot or bomb, eleven frames each.
enum class ThrowPath {
  Arc,   // i = -7..3, Y from 280 by Y = Y + 5i: up to 140 and back down to 170
  Rise,  // i = -8..2, Y = 280 - 10 (i + 8): straight up from 280 to 180
};

// The thrown approach: per frame SentouH, then for each side d (in the order given) the
// sprite at scale s = (5 - i) / 12 with its lower right corner near (240 + d (Y - 180), Y),
// present, wait 0.005 s. ZoomRate holds the frame's scale.
void ThrowApproach(Game& g, const EffectSprite& sprite, ThrowPath path, std::initializer_list<int> sides);

// Draws the blast of frame i at scale s about (x0, y0): x = floor(x0 - 30s) - 2 (6 - i),
// y = floor(y0 - 30s) - 2 (6 - i), side floor(30s). ZoomRate holds s.
void DrawBlast(Game& g, int x0, int y0, double s, int i);

// The growing blast about (x0, y0): for i = 1..frames, SentouH, the blast at scale
// i / divisor, present, wait `seconds`.
void GrowingBlast(Game& g, int x0, int y0, int frames, double divisor, double seconds);

}  // namespace veldara
