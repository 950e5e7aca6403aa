#include "field/shop.h"

#include "shell/message_window.h"
#include "shell/saturate.h"

namespace veldara {

void BuyBomb(Game& g, int kind) {
  const int16_t price = ShopPrice(kind);
  if (g.TosCoin < price) {
    g.MsgText = "残念だがコインがたりないようじゃの。";
    TextMoving(g);
    return;
  }
  // A count at the top of its 16-bit range cannot grow: the sale is refused, the coins kept.
  if (g.BombNum[kind] == INT16_MAX) {
    g.MsgText = "残念だがこれ以上は持てんようじゃの。";
    TextMoving(g);
    return;
  }
  // The bomb's name is the battle menu's line of its kind.
  g.MsgText = "zuは" + g.form.Text2(kind).text() + "を買った。";
  TextMoving(g);
  g.TosCoin = AddSat(g.TosCoin, -price);
  HPSousa(g);
  ++g.BombNum[kind];
}

}  // namespace veldara
