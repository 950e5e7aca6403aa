#include "battle/battle_scene.h"
#include "battle/blast_salvo.h"
#include "battle/colour_flash.h"
#include "battle/effect_sprites.h"
#include "battle/elemental_orbs.h"
#include "battle/salvo_bombs.h"
#include "battle/throw_and_blast.h"
#include "shell/vb_dsound.h"

namespace veldara {
namespace {

int32_t Grey(Game& g, int level) { return g.dd.ddColor(level * 0x010101); }

// A blast that grows over the scene by 60 px a frame, 18 frames. It leaves the screen after
// 330 px: from j = 13 on the rectangle reaches past the back buffer and is refused, so the
// picture stops growing while the frames and their waits go on, as the original did.
void OutgrowingBlast(Game& g) {
  for (int j = 1; j <= 35; j += 2) {
    DrawStretched(g, kBlastSprite, FloorPx(270 - 20.0 * j) - 2 * (1 - j), FloorPx(205 - 20.0 * j) - 2 * (1 - j),
                  30 * j, 30 * j);
    ShowFrame(g, 0.02);
  }
}

// A white band that widens from the line y = 150 over the left 500 columns, 15 frames.
void WhiteBand(Game& g) {
  for (int j = 10; j <= 150; j += 10) {
    g.dd.ddFillRect(0, 0, 150 - j, 500, 150 + j, g.dd.ddColor(0xFFFFFF));
    ShowFrame(g, 0.02);
  }
}

// The whole screen from grey 250 down to grey 100, 16 frames.
void GreyFade(Game& g) {
  for (int level = 250; level >= 100; level -= 10) {
    g.dd.ddClear(0, Grey(g, level));
    ShowFrame(g, 0.02);
  }
}

}  // namespace

void BaragulBombAnimation(Game& g) {
  FlashPasses(g, kFlashGrey, 4);
  ThrowApproach(g, kBombSprite, ThrowPath::Arc, {+1, -1});
  OrbThrow(g, {kEnesseOrb, kNiptoOrb, kDriverOrb});
  BlastSalvo(g, kBaragulSalvo);
  // From here to the fade every frame draws over the one before.
  SentouH(g);
  PlaySound(g, Sound::GrowingBlast);
  OutgrowingBlast(g);
  PlaySound(g, Sound::OrbCascade);
  OrbSpiral(g, {kEnesseOrb, kDriverOrb, kEnesseOrb, kNiptoOrb}, 1);
  WhiteBand(g);
  GreyFade(g);
  SentouH(g);
}

}  // namespace veldara
