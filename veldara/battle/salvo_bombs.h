// The animations of the three bombs that end in a salvo of explosions.
#pragma once
#include "shell/game.h"

namespace veldara {

// トリプルボム: three bombs thrown (right, mirrored, right again), then a salvo of 7 volleys.
void TripleBombAnimation(Game& g);
// ロケットボム: the rocket rises, 0.5 s of the bare scene, it falls, then a salvo of 5 volleys.
void RocketBombAnimation(Game& g);
// daviボム: grey flashes, two bombs, the three orbs, a salvo, a blast that outgrows the screen,
// a spiral of orbs, a white band and a grey fade.
void BaragulBombAnimation(Game& g);

// The rocket: 7 frames rising at double size (76 x 40) at x 190 from y 300 to 0, the bare
// scene for 0.5 s, 9 frames falling at its own size at x 210 from y 0 to 160.
void RocketFlight(Game& g);

}  // namespace veldara
