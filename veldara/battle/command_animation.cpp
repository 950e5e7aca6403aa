#include "battle/command_animation.h"

#include "battle/battle_scene.h"

namespace veldara {

void CommandAnimation(Game& g, int) {
  // The commands' own frames come next; until then the plain scene is redrawn.
  SentouH(g);
}

}  // namespace veldara
