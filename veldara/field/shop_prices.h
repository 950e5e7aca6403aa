// The bomb shop's prices, shared by the town and the world checker's journey.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace veldara {

// The shop sells bomb kinds 1 to 7.
constexpr int kShopBombKinds = 7;

// The price of bomb kind `kind` (1..7); the price lines of the menu are display only.
constexpr int16_t ShopPrice(int kind) {
  constexpr std::array<int16_t, kShopBombKinds + 1> kPrices{0, 10, 20, 35, 87, 116, 310, 310};
  return kPrices[std::size_t(kind)];
}

}  // namespace veldara
