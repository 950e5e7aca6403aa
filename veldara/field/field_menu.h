// The field menu: talk, examine, inventory, walking speed, about, save and quit.
#pragma once
#include "shell/game.h"

namespace veldara {

// The field menu's cursors: Image1(k) marks line Text2(k + 8). Lines 33..36 (cursors 25..28)
// stay hidden, so the cursor passes over them.
constexpr int kMenuTalkCursor = 31;
constexpr int kMenuExamineCursor = 30;
constexpr int kMenuInventoryCursor = 29;
constexpr int kMenuWaitCursor = 24;
constexpr int kMenuAboutCursor = 23;
constexpr int kMenuSaveCursor = 22;

// One tick of the menu mode.
void Timer5_Timer(Game& g);

}  // namespace veldara
