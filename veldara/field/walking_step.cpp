/*
 * MapScroll animates a step frame by frame at the speed WaitType picks. It moves her one cell only
 * after the last frame, then hands the new cell to MapIvent. MapIvent's tests then run in order on
 * her new place.
 */
#include "field/walking_step.h"

#include <span>

#include "field/field_drawing.h"
#include "field/step_scenes.h"
#include "field/town.h"
#include "shell/present.h"
#include "shell/waits.h"

namespace veldara {
namespace {

struct WalkingSpeed {
  std::span<const int> offsets;  // pixels moved in each frame
  double wait;                   // seconds after each frame
};

WalkingSpeed SpeedOf(int waitType) {
  // All three tables end at 32, in even steps of 8, 16 or 4 pixels.
  static constexpr int kQuarters[] = {8, 16, 24, 32};
  static constexpr int kHalves[] = {16, 32};
  static constexpr int kEighths[] = {4, 8, 12, 16, 20, 24, 28, 32};
  // WaitType 1, and any value other than 0, 2 and 3, walks in two frames with no wait. Types 2 and
  // 3 share the eight frames and differ only in the pause.
  switch (waitType) {
    case 0: return {kQuarters, 0};
    case 2: return {kEighths, 0.01};
    case 3: return {kEighths, 0.03};
    default: return {kHalves, 0};
  }
}

}  // namespace

void MapScroll(Game& g) {
  const int dx = g.MukiDX[g.Muki], dy = g.MukiDY[g.Muki];
  g.EncountCnt = int16_t(g.EncountCnt - 1);
  const WalkingSpeed speed = SpeedOf(g.WaitType);
  for (int o : speed.offsets) {
    // Ashi flips sign every frame, and each table has an even count, so a whole step leaves Ashi
    // as it began.
    g.Ashi = int16_t(-g.Ashi);
    MapWriteH(g);
    DrawHeroineAt(g, CellX(g.PosX) + o * dx, CellY(g.PosY) + o * dy, g.Muki);
    Present(g);
    if (speed.wait > 0) Wait(g, speed.wait);
  }
  g.PosX = int16_t(g.PosX + dx);
  g.PosY = int16_t(g.PosY + dy);
  MapIvent(g);
}

void MapIvent(Game& g) {
  if (g.MapNo == kTownEntranceMap && g.PosX == kTownEntranceX && g.PosY == kTownEntranceY) HomeTown(g);
  // Below row 6 map 28 becomes map 31 without a redraw: the two look the same there.
  if (g.MapNo == 28 && g.PosY > 6) g.MapNo = 31;
  if (g.IventFlag[OverheardFlag] == 0 && g.MapNo == 19) {
    g.IventFlag[OverheardFlag] = 1;
    OverheardScene(g);
    ReturnToField(g);
  }
  if (g.IventFlag[ForestFlag] == 0 && g.MapNo == 12 && g.PosX == 10 && g.PosY == 7) {
    ForestRefusal(g);
    g.PosY = int16_t(g.PosY + 1);  // put back one cell down
    g.Ashi = 1;
    g.Muki = 3;
    ReturnToField(g);
  }
  if (g.IventFlag[ForestFlag] == 1 && g.MapNo == 33) {
    g.IventFlag[ForestFlag] = 2;
    QuietForestScene(g);
    ReturnToField(g);
  }
}

}  // namespace veldara
