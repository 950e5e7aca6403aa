#include "battle/battle_start.h"

namespace veldara {

void SentouStart(Game&) {
  // Battles are not fought yet: the encounter passes and the heroine walks on.
}

void BossSenStart(Game&) {
  // Battles are not fought yet: the boss's talk ends without a fight.
}

}  // namespace veldara
