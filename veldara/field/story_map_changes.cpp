#include "field/story_map_changes.h"

namespace veldara {
namespace {

constexpr int16_t kOpenedRock = 44;
constexpr int16_t kOpenPath = 50;
constexpr int16_t kRockWithHole = 131;
constexpr int16_t kBarrier = 133;

}  // namespace

void MapChange(Game& g) {
  const int16_t* flag = g.IventFlag;
  // The hole on map 2 closes once the companion travels along; it is never opened again.
  if (flag[RaidJoined] == 1) g.MapTile[2][12][7] = kBarrier;
  g.MapTile[12][10][6] = (flag[BookEnergyCutter] != 1 && flag[RaidJoined] != 0) ? kOpenPath : kBarrier;
  g.MapTile[15][10][5] = flag[RaidJoined] != 0 ? kOpenPath : kBarrier;
  g.MapTile[57][8][13] = flag[RaidJoined] != 0 ? kOpenPath : kBarrier;
  g.MapTile[18][13][8] = flag[ScrewFlag] == 2 ? kOpenedRock : kRockWithHole;
  g.MapTile[48][14][3] = flag[ScrewFlag] != 0 ? kBarrier : kOpenPath;
}

}  // namespace veldara
