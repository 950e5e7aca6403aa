/*
 * Plays the attack and the bombs that hit once. Each animation chains a throw or the tornado
 * spiral, one sound, one impact effect (the hit ring, the flashes or a growing blast) and a final
 * SentouH. Every frame calls SentouH before it draws its sprite, so nothing from the frame before
 * stays on screen.
 */
#include "battle/single_shot_bombs.h"

#include <cmath>

#include "battle/battle_scene.h"
#include "battle/throw_and_blast.h"
#include "shell/present.h"
#include "shell/vb_dsound.h"

namespace veldara {

void HitRing(Game& g) {
  for (int k = 3; k >= 0; --k) {
    SentouH(g);
    DrawUnscaled(g, EffectCell(k), 228, 165);
    ShowFrame(g, 0.01);
  }
}

void LightFlash(Game& g) {
  for (int pair = 0; pair < 6; ++pair) {
    for (const EffectSprite& flash : {kFlashSprite1, kFlashSprite2}) {
      SentouH(g);
      DrawStretched(g, flash, 208, 145, 50, 50);
      ShowFrame(g, 0.01);
    }
  }
}

void TornadoSpiral(Game& g) {
  // r falls by 10 from 200 to 0, which gives 21 frames. The three angles stay 0.66 half turns
  // apart (about 119 degrees) and turn as r shrinks. At r = 0 all three tornadoes sit at (210,
  // 145).
  for (int r = 200; r >= 0; r -= 10) {
    SentouH(g);
    // The half turn is 3.14, not pi: the tornadoes' places depend on it.
    for (double a : {3.14 * r / 100, (r / 100.0 + 0.66) * 3.14, (r / 100.0 + 1.32) * 3.14})
      DrawUnscaled(g, kTornadoSprite, FloorPx(r * std::sin(a)) + 210, FloorPx(r * std::cos(a)) + 145);
    // These frames go at the pace of presenting alone.
    Present(g);
  }
}

void AttackAnimation(Game& g) {
  ThrowApproach(g, kShotSprite, ThrowPath::Arc, {0});
  PlaySound(g, Sound::Hit);
  HitRing(g);
  SentouH(g);
}

void MinimumBombAnimation(Game& g) {
  ThrowApproach(g, kBombSprite, ThrowPath::Rise, {0});
  PlaySound(g, Sound::Explosion);
  GrowingBlast(g, 250, 185, 6, 6, 0.01);
  SentouH(g);
}

void LightBombAnimation(Game& g) {
  ThrowApproach(g, kBombSprite, ThrowPath::Arc, {+1});
  PlaySound(g, Sound::Flash);
  LightFlash(g);
  SentouH(g);
}

void WindBombAnimation(Game& g) {
  TornadoSpiral(g);
  PlaySound(g, Sound::Explosion);
  // The blast takes 8 frames at scale i / 3, so its last side is floor(30 · 8/3) = 80 px, and each
  // frame waits half as long as the ミニマムボム's.
  GrowingBlast(g, 270, 205, 8, 3, 0.005);
  SentouH(g);
}

}  // namespace veldara
