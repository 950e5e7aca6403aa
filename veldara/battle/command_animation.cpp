/*
 * Maps a fighting command number to its animation, passing the elemental bombs their own orb and
 * leaving any other number the plain scene.
 */
#include "battle/command_animation.h"

#include "battle/battle_scene.h"
#include "battle/elemental_orbs.h"
#include "battle/salvo_bombs.h"
#include "battle/single_shot_bombs.h"

namespace veldara {

void CommandAnimation(Game& g, int command) {
  switch (command) {
    case 0: return AttackAnimation(g);
    case 1: return MinimumBombAnimation(g);
    case 2: return LightBombAnimation(g);
    case 3: return TripleBombAnimation(g);
    case 4: return WindBombAnimation(g);
    case 5: return RocketBombAnimation(g);
    // Commands 6, 7 and 8 share one animation and differ only in the orb sprite thrown and
    // spiralled.
    case 6: return ElementalBombAnimation(g, kEnesseOrb);
    case 7: return ElementalBombAnimation(g, kNiptoOrb);
    case 8: return ElementalBombAnimation(g, kDriverOrb);
    case 9: return BaragulBombAnimation(g);
    default: return SentouH(g);  // not a fighting command: the plain scene alone
  }
}

}  // namespace veldara
