// The town: rest, rumours, leaving, and the bomb shop.
#pragma once
#include "shell/game.h"

namespace veldara {

// The town menu's cursors: Image1(k) marks line Text2(32 - k), from "家で休む" (21) at the
// top through "情報を聞く" (20) and "街を出る" (19) to the shop's bombs 1..7 (18..12).
constexpr int kTownRestCursor = 21;
constexpr int kTownRumourCursor = 20;
constexpr int kTownLeaveCursor = 19;
constexpr int kTownBottomCursor = 12;

// The town entrance: a step onto this cell of map 0 opens the town.
constexpr int kTownEntranceMap = 0;
constexpr int kTownEntranceX = 11;
constexpr int kTownEntranceY = 9;

// Opens the town over the field and arms the town mode.
void HomeTown(Game& g);
// One tick of the town mode.
void Timer4_Timer(Game& g);

}  // namespace veldara
