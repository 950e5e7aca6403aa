// The town's bomb shop: bombs 1 to 7 at fixed prices.
#pragma once
#include "shell/game.h"

namespace veldara {

// The price of bomb kind `kind` (1..7); the price lines of the menu are display only.
int16_t ShopPrice(int kind);
// Sells one bomb of kind `kind` when the coins reach its price and the count can still grow,
// with the shop's line.
void BuyBomb(Game& g, int kind);

}  // namespace veldara
