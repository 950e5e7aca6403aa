// The player's hands on the headless host's keyboard: keys held down until they are let go,
// and taps, held until the game has read them once, so that a tap acts exactly once.
#pragma once
#include <optional>

#include "headless/headless_host.h"

namespace veldara::test {

class Hands {
 public:
  explicit Hands(plat::HeadlessHost& host) : host_(host) {}

  // Called before every read of a key by the game: a tap that the game has read is let go.
  void beforeRead(plat::Key k);
  // Presses `k` until the game has read it once. A key is tapped again only once the game has
  // read it let go, as a hand does: a game that waits for the key's release gets it.
  void tap(plat::Key k);
  // Whether a tap waits for the game to read it.
  bool tapping() const { return tap_.has_value(); }
  // Holds `k` down until it is let go.
  void hold(plat::Key k);
  void letGo(plat::Key k);
  // Lets go every key but `keep`.
  void letGoAllBut(std::optional<plat::Key> keep = std::nullopt);
  bool isDown(plat::Key k) const { return host_.keys().isDown(k); }

 private:
  plat::HeadlessHost& host_;
  std::optional<plat::Key> tap_;
  bool tapRead_ = false;  // the tapped key has been read while down
  std::optional<plat::Key> letGo_;  // the last tapped key, until the game has read it up
  bool letGoRead_ = false;
};

}  // namespace veldara::test
