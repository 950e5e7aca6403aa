// The town's bomb shop: bombs 1 to 7 at fixed prices.
#pragma once
#include "field/shop_prices.h"
#include "shell/game.h"

namespace veldara {

// Sells one bomb of kind `kind` when the coins reach its price and the count can still grow,
// with the shop's line.
void BuyBomb(Game& g, int kind);

}  // namespace veldara
