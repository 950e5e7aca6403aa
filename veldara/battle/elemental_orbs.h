// The orbs of the elemental bombs: thrown into the scene in an arc, then spiralling outward.
#pragma once
#include <array>

#include "battle/effect_sprites.h"

namespace veldara {

// The fall sound, then 11 frames: SentouH, three orbs at scale s = (5 - i) / 2 (96 px down to 16)
// on the arc Y = Y + 5i from 280, drawn middle, left, right; present; wait 0.005 s. ZoomRate
// holds the frame's scale and is 1 at the end.
void OrbThrow(Game& g, const std::array<EffectSprite, 3>& middleLeftRight);

// 51 frames, j = 0..200 by 4, over what the screen already shows: four orbs, in the order
// given, at angles 3.14 (j / 100 + q) for q = 0, 0.5, 1, 1.5, distance j from (210, 145),
// side 50 + floor(j / 8); then `presents` presents (1 or 2) with a wait of 0.005 s after the
// first. Orbs above the top edge are refused and not drawn.
void OrbSpiral(Game& g, const std::array<EffectSprite, 4>& orbs, int presents);

// エネッセボム, ニプトボム, ドライバボム: the bomb's orb thrown three at a time, the orb spiral
// sound, the orb's spiral (presented twice a frame), SentouH. Draws no random number.
void ElementalBombAnimation(Game& g, const EffectSprite& orb);

}  // namespace veldara
