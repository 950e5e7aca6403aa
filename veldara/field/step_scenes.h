// The story lines that play when she steps on certain places.
#pragma once
#include "shell/game.h"

namespace veldara {

// Two men talk on the floor below: the plans of the base and the stolen drug.
void OverheardScene(Game& g);
// She will not go into the forest.
void ForestRefusal(Game& g);
// The lost forest is quiet, too quiet.
void QuietForestScene(Game& g);

}  // namespace veldara
