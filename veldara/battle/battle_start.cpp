#include "battle/battle_start.h"

namespace veldara {

void SentouStart(Game&) {
  // Battles are not fought yet: the encounter passes and the heroine walks on.
}

}  // namespace veldara
