// The keys the game reads (and Tab and Shift, which only the window's buttons use), and their
// asynchronous state: a key reads pressed when it is down now or was pressed since it was last
// read; reading it clears that mark.
#pragma once
#include <array>

namespace plat {

enum class Key { Space, Esc, Enter, Up, Down, Left, Right, Q, W, A, Tab, Shift };
constexpr int kKeyCount = 12;

class KeyState {
 public:
  // A key went down (a fresh press, not an auto-repeat).
  void press(Key k) {
    down_[int(k)] = true;
    pressedSince_[int(k)] = true;
  }
  // A key went up.
  void release(Key k) { down_[int(k)] = false; }
  // Every key up, as when the window loses the keyboard.
  void releaseAll() { down_.fill(false); }
  // Reads the key: down now or pressed since the last read; clears the mark.
  bool query(Key k) {
    const bool pressed = down_[int(k)] || pressedSince_[int(k)];
    pressedSince_[int(k)] = false;
    return pressed;
  }
  // Whether the key is down now, without touching the mark.
  bool isDown(Key k) const { return down_[int(k)]; }
  // Whether any key is down now.
  bool anyDown() const {
    for (bool d : down_)
      if (d) return true;
    return false;
  }

 private:
  std::array<bool, kKeyCount> down_{};
  std::array<bool, kKeyCount> pressedSince_{};
};

}  // namespace plat
