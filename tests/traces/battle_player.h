// A player of battles for a traced session: it walks the road east and west until a battle
// starts, fights each battle with the command it is given (the attack until the enemy falls,
// or the escape), plays the dodge game by its arrows and confirms every line that waits; once
// every battle is over and the field is back, it closes the window. It acts only through the
// keys and the window's close request.
#pragma once
#include <string>
#include <vector>

#include "dodge_hand.h"
#include "hands.h"
#include "headless/headless_host.h"
#include "shell/game.h"

namespace veldara::test {

class BattlePlayer {
 public:
  // `commands`: the command of each battle in turn (the attack or the escape). The field walk
  // keeps to row `row`, between columns `west` and `east`.
  BattlePlayer(plat::HeadlessHost& host, Game& g, std::vector<int> commands, int row, int west, int east);

  // What it is doing, for the trace's reader.
  std::string doing() const { return doing_; }
  // Battles begun.
  int battles() const { return battles_; }
  // Whether it asked the window to close.
  bool done() const { return closed_; }

 private:
  void beforeRead(plat::Key k);
  void walk();

  plat::HeadlessHost& host_;
  Game& g_;
  std::vector<int> commands_;
  int row_, west_, east_;
  Hands hands_;
  DodgeHand dodgeHand_;
  int battles_ = 0;
  bool inBattle_ = false;
  int way_ = -1;  // -1 west, +1 east
  bool closed_ = false;
  bool lineSeen_ = false;  // the line that waits has been looked at for one read
  std::string doing_ = "start";
};

}  // namespace veldara::test
