/*
 * Runs the window's push buttons from its messages: handle tracks the mouse position, the focus
 * and one held press, by the mouse or by Space or Enter, and returns a button only when its press
 * is released on it. The queries below work out each button's look from that state, and look
 * bundles them so the window can tell when to repaint. Hidden or disabled buttons are skipped
 * throughout.
 */
#include "form/push_buttons.h"

#include <algorithm>

namespace plat {

Control* PushButtons::focus() const {
  // A stored focus on a button that has since been hidden or disabled is passed over here but
  // kept, so it comes back when the button can take the focus again.
  if (focus_ && takesFocus(*focus_)) return focus_;
  for (Control* b : buttons_)
    if (takesFocus(*b)) return b;
  return nullptr;
}

bool PushButtons::under(const Control& c) const {
  const int x = c.windowX(), y = c.windowY();
  return mouseX_ >= x && mouseY_ >= y && mouseX_ < x + c.spec().width && mouseY_ < y + c.spec().height;
}

void PushButtons::moveFocus(int step) {
  Control* from = focus();
  if (!from) return;
  const int n = int(buttons_.size());
  int i = int(std::find(buttons_.begin(), buttons_.end(), from) - buttons_.begin());
  for (int tries = 0; tries < n; ++tries) {
    // Adding n keeps a step of -1 from going negative: with 3 buttons, from 0 it gives (0 - 1 + 3)
    // % 3 = 2. The starting button can take the focus, so the loop stops at the latest when it
    // comes back to it.
    i = (i + step + n) % n;
    if (takesFocus(*buttons_[size_t(i)])) break;
  }
  focus_ = buttons_[size_t(i)];
  keyHeld_ = nullptr;  // a press moves no focus along: it is given up
}

Control* PushButtons::handle(const WindowMessage& m) {
  using Kind = WindowMessage::Kind;
  if (m.kind == Kind::MouseDown || m.kind == Kind::MouseUp || m.kind == Kind::MouseMove) {
    mouseX_ = m.x;
    mouseY_ = m.y;
  }
  switch (m.kind) {
    case Kind::MouseDown:
      for (Control* b : buttons_)
        if (takesFocus(*b) && under(*b)) {
          mouseHeld_ = focus_ = b;
          keyHeld_ = nullptr;
        }
      return nullptr;
    case Kind::MouseUp: {
      Control* b = mouseHeld_;
      mouseHeld_ = nullptr;
      return b && takesFocus(*b) && under(*b) ? b : nullptr;
    }
    case Kind::KeyDown:
      if (!focus()) return nullptr;
      if (m.key == Key::Tab) moveFocus(m.shift ? -1 : 1);
      if (m.key == Key::Right || m.key == Key::Down) moveFocus(1);
      if (m.key == Key::Left || m.key == Key::Up) moveFocus(-1);
      if ((m.key == Key::Space || m.key == Key::Enter) && !m.repeat && !keyHeld_ && !mouseHeld_) {
        keyHeld_ = focus();
        heldKey_ = m.key;
      }
      return nullptr;
    case Kind::KeyUp: {
      if (!keyHeld_ || m.key != heldKey_) return nullptr;
      Control* b = keyHeld_;
      keyHeld_ = nullptr;
      // A press whose button was since hidden or disabled ends without a click, because focus()
      // has passed over that button.
      return b == focus() ? b : nullptr;
    }
    case Kind::FocusLost:
      mouseHeld_ = keyHeld_ = nullptr;
      return nullptr;
    case Kind::MouseMove:
    case Kind::Close: return nullptr;
  }
  return nullptr;
}

const Control* PushButtons::pressedButton() const {
  if (keyHeld_ && takesFocus(*keyHeld_)) return keyHeld_;
  if (mouseHeld_ && takesFocus(*mouseHeld_) && under(*mouseHeld_)) return mouseHeld_;
  return nullptr;
}

const Control* PushButtons::hotButton() const {
  for (const Control* b : buttons_)
    if (takesFocus(*b) && under(*b) && (!mouseHeld_ || mouseHeld_ == b)) return b;
  return nullptr;
}

bool PushButtons::pressed(const Control& c) const { return pressedButton() == &c; }
bool PushButtons::hot(const Control& c) const { return hotButton() == &c; }

std::tuple<const Control*, const Control*, const Control*> PushButtons::look() const {
  return {focus(), pressedButton(), hotButton()};
}

}  // namespace plat
