// The battle scene: the background with the enemy in front, at a scale or at full size.
#pragma once
#include "shell/game.h"

namespace veldara {

// The drawing surfaces of the battle.
constexpr int kBattleBack = 1;   // 460 x 300 background
constexpr int kWorkCanvas = 4;   // 460 x 453 canvas the zooms read from

// The enemy's 120 x 120 picture (surface of TekiPic) scaled by `s` about (240, 150): the
// square of side floor(120 s) at (floor(230 - 60 s) + 10, floor(150 - 60 s)).
struct EnemyRect {
  int x, y, size;
};
EnemyRect EnemyRectAt(double s);

// Draws the enemy TekiNo at the scale ZoomRate into the back buffer; no clear, no present.
void Kakudai(Game& g);
// Draws the enemy TekiNo at scale `s` into surface `dst`; no clear, no present.
void DrawEnemyAt(Game& g, int32_t dst, double s);
// Draws the whole background into the back buffer (a keyed copy made by stretching); no
// clear, no present.
void DrawBattleBack(Game& g);
// Clears the back buffer, draws the background and the enemy at full size (1.5), presents.
// Leaves ZoomRate as it was.
void SentouH(Game& g);

}  // namespace veldara
