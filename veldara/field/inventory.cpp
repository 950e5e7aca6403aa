/*
 * Builds the inventory text from the game state. Each bomb count becomes full-width digits
 * followed by 個, paired two to a line. The skill books are counted by summing their event flags,
 * and that sum is shown in the last line after bomb 9.
 */
#include "field/inventory.h"

#include "shell/wide_digits.h"

namespace veldara {

int BookCount(const GameState& s) {
  int books = 0;
  for (int flag = BookSpare; flag <= BookTimeStop; ++flag) books += s.IventFlag[flag];
  return books;
}

std::array<std::string, 5> InventoryLines(const GameState& s) {
  auto count = [&](int kind) { return WideDigits(s.BombNum[kind]) + "個"; };
  return {
      "ミニマムボム" + count(1) + " ／ ライトボム" + count(2),
      "トリプルボム" + count(3) + " ／ ウインドボム" + count(4),
      "ロケットボム" + count(5) + " ／ エネッセボム" + count(6),
      "ニプトボム" + count(7) + " ／ ドライバボム" + count(8),
      // Bomb 9 keeps its name secret here.
      "？？？？？？" + count(9) + " ／ 「技」の本" + WideDigits(int16_t(BookCount(s))) + "冊",
  };
}

}  // namespace veldara
