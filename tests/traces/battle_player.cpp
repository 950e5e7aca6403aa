#include "battle_player.h"

#include "battle/battle_rules.h"

namespace veldara::test {

using plat::Key;

BattlePlayer::BattlePlayer(plat::HeadlessHost& host, Game& g, std::vector<int> commands, int row, int west, int east)
    : host_(host), g_(g), commands_(std::move(commands)), row_(row), west_(west), east_(east), hands_(host) {
  host.onKeyRead = [this](plat::HeadlessHost&, Key k) { beforeRead(k); };
}

void BattlePlayer::walk() {
  // Up onto the road, then to and fro along it.
  if (g_.PosY > row_) {
    hands_.letGoAllBut(Key::Up);
    hands_.hold(Key::Up);
    return;
  }
  if (g_.PosX <= west_) way_ = +1;
  if (g_.PosX >= east_) way_ = -1;
  const Key k = way_ < 0 ? Key::Left : Key::Right;
  hands_.letGoAllBut(k);
  hands_.hold(k);
}

void BattlePlayer::beforeRead(Key k) {
  hands_.beforeRead(k);
  if (hands_.tapping()) return;
  Form1& f = g_.form;
  if (f.Label1().visible()) {
    // Space let go, one read later pressed, and let go again: one press for the line that waits
    // with its "▼".
    doing_ = "confirm a line";
    hands_.letGoAllBut(Key::Space);
    if (k != Key::Space) return;
    if (hands_.isDown(Key::Space)) {
      hands_.letGo(Key::Space);
    } else if (!lineSeen_) {
      lineSeen_ = true;
    } else {
      hands_.hold(Key::Space);
      lineSeen_ = false;
    }
    return;
  }
  lineSeen_ = false;
  if (f.Picture1(0).visible() || f.Picture1(1).visible()) {
    doing_ = "dodge by the arrows";
    const auto key = dodgeHand_.frame(host_.presents, f.Picture1(0).visible(), f.Picture1(1).visible());
    hands_.letGoAllBut(key);
    if (key) hands_.hold(*key);
    return;
  }
  if (f.Timer3.Enabled()) {
    const int want = commands_[size_t(battles_ - 1)];
    doing_ = want == kCmdEscape ? "run away" : "attack";
    hands_.letGoAllBut();
    hands_.tap(g_.MenuCursor == want ? Key::Space : Key::Up);
    return;
  }
  if (f.Timer2.Enabled()) {
    if (!inBattle_) ++battles_;
    inBattle_ = true;
    doing_ = "wait for the gauges";
    hands_.letGoAllBut();
    return;
  }
  inBattle_ = false;
  // The field (whose tick disarms its timer while it reads the keys).
  if (battles_ >= int(commands_.size())) {
    hands_.letGoAllBut();
    if (!closed_) host_.requestClose(host_.now());
    closed_ = true;
    doing_ = "close the window";
    return;
  }
  doing_ = "walk the road into battle " + std::to_string(battles_ + 1);
  walk();
}

}  // namespace veldara::test
