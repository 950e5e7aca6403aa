/*
 * Draws the battle scene into the game's surfaces: SentouH and Kakudai both place the enemy
 * through DrawEnemyAt, which takes its square from EnemyRectAt.
 */
#include "battle/battle_scene.h"

#include <cmath>

#include "shell/present.h"

namespace veldara {

EnemyRect EnemyRectAt(double s) {
  // At s 1.5: x = floor(140) + 10 = 150, y = 60, side 180.
  return {int(std::floor(230 - 60 * s)) + 10, int(std::floor(150 - 60 * s)), int(std::floor(120 * s))};
}

void DrawEnemyAt(Game& g, int32_t dst, double s) {
  const EnemyRect r = EnemyRectAt(s);
  g.dd.ddStretchBlt(dst, r.x, r.y, r.size, r.size, g.Surf[g.TekiPic[g.TekiNo]], 0, 0, 120, 120, 1);
}

void Kakudai(Game& g) { DrawEnemyAt(g, 0, g.ZoomRate); }

void DrawBattleBack(Game& g) { g.dd.ddStretchBlt(0, 0, 0, 460, 300, g.Surf[kBattleBack], 0, 0, 460, 300, 1); }

void SentouH(Game& g) {
  g.dd.ddClear(0, g.dd.ddColor(0));
  DrawBattleBack(g);
  DrawEnemyAt(g, 0, 1.5);
  Present(g);
}

}  // namespace veldara
