// The window's push buttons as the window system runs them: one of them holds the keyboard
// focus (the first at the start), Tab, Shift+Tab and the arrow keys move it, Space or Enter
// presses the focused button and its release clicks it, and the mouse's press on a button
// clicks it when it is let go over the same button. Only shown, enabled buttons take part; with
// none of them the keys and the mouse do nothing here.
#pragma once
#include <tuple>
#include <vector>

#include "form/control.h"
#include "host/host.h"

namespace plat {

class PushButtons {
 public:
  // `buttons` in their tab order, owned by the window.
  explicit PushButtons(const std::vector<Control*>& buttons) : buttons_(buttons) {}

  // Takes a mouse, key or focus message; returns the button it clicked, or null.
  Control* handle(const WindowMessage& m);

  // The button that holds the focus: the one last given it while it can take it, else the
  // first that can; null when none can.
  Control* focus() const;
  // Whether the button looks pressed: the mouse's press held over it, or Space or Enter held.
  bool pressed(const Control& c) const;
  // Whether the mouse stands over the button, ready to press it.
  bool hot(const Control& c) const;

  // What decides the buttons' looks; when it changes, the window is painted again.
  std::tuple<const Control*, const Control*, const Control*> look() const;

 private:
  static bool takesFocus(const Control& c) { return c.shown() && c.enabled(); }
  bool under(const Control& c) const;
  // Moves the focus by `step` buttons in the tab order, wrapping around.
  void moveFocus(int step);
  const Control* pressedButton() const;
  const Control* hotButton() const;

  const std::vector<Control*>& buttons_;
  Control* focus_ = nullptr;      // the button last given the focus
  Control* mouseHeld_ = nullptr;  // the button the mouse went down on, while it is down
  Control* keyHeld_ = nullptr;    // the button Space or Enter went down on, while it is down
  Key heldKey_ = Key::Space;
  int mouseX_ = -1, mouseY_ = -1;
};

}  // namespace plat
