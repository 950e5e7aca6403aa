// The whole screen flashing one colour over the battle scene.
#pragma once
#include "shell/game.h"

namespace veldara {

// The flash colours (red + 256 green + 65536 blue).
constexpr int32_t kFlashTeal = 0x404000;   // RGB(0, 64, 64)
constexpr int32_t kFlashGrey = 0x404040;   // RGB(64, 64, 64)
constexpr int32_t kFlashGreen = 0x008000;  // RGB(0, 128, 0)

// n passes of: the whole back buffer in `rgb`, presented, 0.01 s; the scene (SentouH),
// presented once more, 0.01 s.
void FlashPasses(Game& g, int32_t rgb, int n);
// The passes, then the plain scene once more.
void ColourFlash(Game& g, int32_t rgb, int n);

}  // namespace veldara
