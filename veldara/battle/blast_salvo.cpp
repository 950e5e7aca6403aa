#include "battle/blast_salvo.h"

#include "battle/battle_scene.h"
#include "battle/effect_sprites.h"
#include "battle/throw_and_blast.h"
#include "shell/vb_dsound.h"

namespace veldara {
namespace {

// floor(r * range) for a fresh draw r, multiplied in double precision.
int DrawBelow(Game& g, double range) { return FloorPx(double(g.Rnd()) * range); }

// Every blast of the salvo is placed about (250, 185) moved by its offsets.
void DrawSalvoBlast(Game& g, int u, int v, double s, int j) { DrawBlast(g, 250 + u, 185 + v, s, j); }

}  // namespace

void BlastSalvo(Game& g, const SalvoColumn& column) {
  for (int volley = 0; volley < column.volleys; ++volley) {
    PlaySound(g, Sound::Volley);
    const int a = DrawBelow(g, column.mainRange);
    const int b = DrawBelow(g, column.mainRange);
    for (int j = 1; j <= column.frames; ++j) {
      SentouH(g);
      DrawSalvoBlast(g, a - 30, b - 30, double(j) / column.mainDivisor, j);
      for (int extra = 0; extra < 2; ++extra) {
        const double s = column.extraScaleSpan == 0 ? 0.5 : DrawBelow(g, column.extraScaleSpan) + 1;
        const int p = DrawBelow(g, column.extraOffsetRange) - column.extraOffsetRange / 2;
        const int q = DrawBelow(g, column.extraOffsetRange) - column.extraOffsetRange / 2;
        DrawSalvoBlast(g, p, q, s, j);
      }
      ShowFrame(g, 0.005);
    }
  }
}

}  // namespace veldara
