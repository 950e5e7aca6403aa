/*
 * Plays scripted steps through the host's key-read hook: before each read it confirms a waiting
 * message line, or else starts the next step once the pause after the last has passed, presses its
 * keys and releases them when it finishes. A hold step ends when its condition holds, a tap one
 * read after the read that saw its key, and a close step asks the window to close.
 */
#include "session_player.h"

namespace veldara::test {

using plat::Key;

SessionStep Hold(std::string what, std::vector<Key> keys, std::function<bool(Game&)> until) {
  return {std::move(what), std::move(keys), std::move(until)};
}

SessionStep Tap(std::string what, Key key) { return {std::move(what), {}, nullptr, key}; }

SessionStep Close() { return {"close the window", {}, nullptr, std::nullopt, true}; }

SessionPlayer::SessionPlayer(plat::HeadlessHost& host, Game& game, std::vector<SessionStep> steps,
                             double pause)
    : game_(game), steps_(std::move(steps)), pause_(pause) {
  host.onKeyRead = [this](plat::HeadlessHost& h, Key k) { beforeRead(h, k); };
}

std::string SessionPlayer::doing() const {
  if (next_ == 0) return "start";
  return steps_[next_ - 1].what;
}

void SessionPlayer::confirmLine(plat::HeadlessHost& h, Key key) {
  // Space let go, one read later pressed, and let go again: one press for each line.
  if (key != Key::Space) return;
  // A down Space is let go, the next Space read only marks the line as seen, and the one after
  // records its text and presses.
  if (h.keys().isDown(Key::Space)) {
    h.keys().release(Key::Space);
  } else if (!lineSeen_) {
    lineSeen_ = true;
  } else {
    lines_.push_back(game_.form.Text1().text());
    h.keys().press(Key::Space);
    lineSeen_ = false;
  }
}

void SessionPlayer::beforeRead(plat::HeadlessHost& h, Key key) {
  // While a line waits, no step starts or finishes.
  if (game_.form.Label1().visible()) {
    confirmLine(h, key);
    return;
  }
  lineSeen_ = false;
  if (!current_) {
    if (next_ >= steps_.size() || h.now() < resumeAt_) return;
    current_ = &steps_[next_++];
    tapRead_ = false;
    if (current_->close) {
      h.requestClose(h.now());
      current_ = nullptr;
      return;
    }
    for (Key k : current_->hold) h.keys().press(k);
    if (current_->tap) h.keys().press(*current_->tap);
  }
  bool finished = false;
  if (current_->tap) {
    // The tap ends at the read after the one that saw it down, whatever key that read asks for.
    if (tapRead_) {
      finished = true;
    } else if (key == *current_->tap) {
      tapRead_ = true;  // this read sees it down
    }
  } else {
    finished = current_->until(game_);
  }
  if (finished) {
    for (Key k : current_->hold) h.keys().release(k);
    if (current_->tap) h.keys().release(*current_->tap);
    current_ = nullptr;
    resumeAt_ = h.now() + pause_;
  }
}

}  // namespace veldara::test
