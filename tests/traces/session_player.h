// A player for scripted sessions: it works through a list of steps, each holding keys until
// the game shows what the step waits for, or tapping one key. It acts only through the keys
// (and the window's close request) and confirms every message line that waits with Space.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "headless/headless_host.h"
#include "shell/game.h"

namespace veldara::test {

struct SessionStep {
  std::string what;
  std::vector<plat::Key> hold;                 // held until `until` holds
  std::function<bool(Game&)> until;
  std::optional<plat::Key> tap;                // pressed until the game has read it once
  bool close = false;                          // ask the window system to close the window
};

// Holds `keys` until `until` holds.
SessionStep Hold(std::string what, std::vector<plat::Key> keys, std::function<bool(Game&)> until);
// Presses `key` and lets it go once the game has read it.
SessionStep Tap(std::string what, plat::Key key);
// Asks the window system to close the window.
SessionStep Close();

class SessionPlayer {
 public:
  // Plays `steps` on `host` for `game`, with a pause of `pause` seconds between two steps.
  SessionPlayer(plat::HeadlessHost& host, Game& game, std::vector<SessionStep> steps, double pause = 0.1);

  // The step under way, or the last one played.
  std::string doing() const;
  // Every step has been played.
  bool done() const { return next_ >= steps_.size() && !current_; }
  // The message lines it confirmed.
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  void beforeRead(plat::HeadlessHost& host, plat::Key key);
  void confirmLine(plat::HeadlessHost& host, plat::Key key);

  Game& game_;
  std::vector<SessionStep> steps_;
  double pause_;
  size_t next_ = 0;
  const SessionStep* current_ = nullptr;
  bool tapRead_ = false;   // the tapped key has been read while down
  bool lineSeen_ = false;  // the line that waits has been looked at for one read
  double resumeAt_ = 0;   // when the next step may start
  std::vector<std::string> lines_;
};

}  // namespace veldara::test
