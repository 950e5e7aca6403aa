// The animations of the attack and of the three bombs that hit once: a throw (or a whirl of
// tornadoes) and the impact.
#pragma once
#include "shell/game.h"

namespace veldara {

// The attack: the shot's approach, the hit sound, the hit ring, SentouH.
void AttackAnimation(Game& g);
// ミニマムボム: the bomb rises straight up, the explosion sound, a blast grows to 30 px, SentouH.
void MinimumBombAnimation(Game& g);
// ライトボム: the bomb swings in from the right, the flash sound, the light flashes, SentouH.
void LightBombAnimation(Game& g);
// ウインドボム: three tornadoes spiral in, the explosion sound, a blast grows to 80 px, SentouH.
void WindBombAnimation(Game& g);

// Four frames of the hit ring: effect strip cells 3, 2, 1, 0 unscaled at (228, 165), 0.01 s each.
void HitRing(Game& g);
// Six pairs of frames of the two flash pictures stretched to (208, 145), 50 x 50, 0.01 s each.
void LightFlash(Game& g);
// Three tornadoes spiralling in from a distance of 200 to (210, 145): 21 frames with no wait.
void TornadoSpiral(Game& g);

}  // namespace veldara
