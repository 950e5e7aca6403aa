// Volleys of explosions at random places, the end of the three great bombs.
#pragma once
#include "shell/game.h"

namespace veldara {

// What differs between the salvos of トリプルボム, ロケットボム and daviボム.
struct SalvoColumn {
  int volleys;
  int frames;             // per volley, j = 1..frames
  int mainDivisor;        // the main blast's scale in frame j is j / mainDivisor
  int mainRange;          // a, b = floor(r * mainRange); the main blast sits at (a - 30, b - 30)
  double extraScaleSpan;  // an extra blast's scale is floor(r * span) + 1; 0: always 0.5, drawn from no r
  int extraOffsetRange;   // an extra blast's offsets are floor(r * range) - range / 2
};

constexpr SalvoColumn kTripleSalvo{7, 3, 3, 60, 0, 60};
constexpr SalvoColumn kRocketSalvo{5, 6, 2, 200, 1.5, 200};
constexpr SalvoColumn kBaragulSalvo{5, 6, 1, 200, 2.5, 300};

// The salvo: every volley plays the volley sound and places its main blast; every frame is
// SentouH, the main blast, two extra blasts at new places, present, wait 0.005 s. The random
// draws, in this order and number: a and b per volley; per extra blast its scale (when the
// column draws one), then its two offsets.
void BlastSalvo(Game& g, const SalvoColumn& column);

}  // namespace veldara
