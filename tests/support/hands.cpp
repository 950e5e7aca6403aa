#include "hands.h"

namespace veldara::test {

using plat::Key;

void Hands::beforeRead(Key k) {
  if (letGo_ && letGoRead_) letGo_.reset();
  if (tap_ && tapRead_) {
    // Let go before this read, whichever key it is: the tapped key has had its one read.
    host_.keys().release(*tap_);
    letGo_ = tap_;
    letGoRead_ = false;
    tap_.reset();
  } else if (tap_ && k == *tap_) {
    tapRead_ = true;  // this read sees it down
  }
  if (letGo_ && k == *letGo_) letGoRead_ = true;  // this read sees it up
}

void Hands::tap(Key k) {
  if (letGo_ == k) return;
  host_.keys().press(k);
  tap_ = k;
  tapRead_ = false;
}

void Hands::hold(Key k) {
  if (!isDown(k)) host_.keys().press(k);
}

void Hands::letGo(Key k) {
  if (isDown(k)) host_.keys().release(k);
}

void Hands::letGoAllBut(std::optional<Key> keep) {
  for (Key k : {Key::Space, Key::Esc, Key::Enter, Key::Up, Key::Down, Key::Left, Key::Right})
    if (k != keep) letGo(k);
}

}  // namespace veldara::test
