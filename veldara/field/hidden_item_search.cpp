#include "field/hidden_item_search.h"

#include "shell/message_window.h"
#include "shell/saturate.h"

namespace veldara {

void HiddenItemSearch(Game& g) {
  g.MsgText = "zuは足元を調べた";
  TextMoving(g);
  g.Mitsuketa = 0;
  for (int i = 1; i <= kSearchedItems; ++i) {
    if (g.HiddenMap[i] != g.MapNo || g.IventFlag[i] != 0 || g.HiddenX[i] != g.PosX || g.HiddenY[i] != g.PosY)
      continue;
    // Every untaken item on the cell is found in one search, each with its own line.
    g.IventFlag[i] = 1;
    g.Mitsuketa = 1;
    const int kind = g.HiddenItem[i];
    g.MsgText = "なんと" + g.form.Text2(kind).text() + "を見つけた！";
    TextMoving(g);
    g.BombNum[kind] = AddSat(g.BombNum[kind], 1);
  }
  if (g.Mitsuketa == 0) {
    g.MsgText = "・・・が、何も見つからなかった。";
    TextMoving(g);
  }
}

}  // namespace veldara
