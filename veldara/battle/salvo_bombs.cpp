/*
 * Plays the triple and rocket bombs: each first moves its missiles over the battle scene, by three
 * ThrowApproach calls or by RocketFlight, then hands its salvo table to BlastSalvo and ends with
 * SentouH so that the bare scene is left drawn.
 */
#include "battle/salvo_bombs.h"

#include "battle/battle_scene.h"
#include "battle/blast_salvo.h"
#include "battle/effect_sprites.h"
#include "battle/throw_and_blast.h"

namespace veldara {

void TripleBombAnimation(Game& g) {
  // The third bomb flies the first one's path again.
  for (int side : {+1, -1, +1}) ThrowApproach(g, kBombSprite, ThrowPath::Arc, {side});
  BlastSalvo(g, kTripleSalvo);
  SentouH(g);
}

void RocketFlight(Game& g) {
  for (int y = 300; y >= 0; y -= 50) {
    SentouH(g);
    DrawStretched(g, kRocketSprite, 190, y, 76, 40);
    ShowFrame(g, 0.005);
  }
  SentouH(g);
  ShowFrame(g, 0.5);
  // The rocket falls with y = 0, 20, …, 160, which makes nine frames at half the size it had while
  // rising.
  for (int y = 0; y <= 160; y += 20) {
    SentouH(g);
    DrawStretched(g, kRocketSprite, 210, y, 38, 20);
    ShowFrame(g, 0.005);
  }
}

void RocketBombAnimation(Game& g) {
  RocketFlight(g);
  BlastSalvo(g, kRocketSalvo);
  SentouH(g);
}

}  // namespace veldara
