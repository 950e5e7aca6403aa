// The machine under the game: clock, input, the window's picture, boxes and the sound device.
// The SDL host runs the real game; the headless host runs it in tests on a virtual clock.
#pragma once
#include <optional>
#include <string>

#include "draw/surface.h"
#include "host/keys.h"
#include "pad/pad.h"

namespace plat {

class SoundDevice;

enum class BoxIcon { Warning, Error, Information };

// A message of the window system, handled only where the game pumps messages.
struct WindowMessage {
  enum class Kind { MouseDown, MouseUp, MouseMove, KeyDown, KeyUp, FocusLost, Close } kind = Kind::Close;
  int x = 0, y = 0;     // mouse messages (left button): the pointer's place, (-1, -1) outside
  Key key = Key::Space;  // key messages
  bool shift = false;    // a key went down with Shift held
  bool repeat = false;   // the key went down again by itself, held
};

class Host {
 public:
  virtual ~Host() = default;

  // Monotonic time in seconds.
  virtual double now() = 0;
  // Sleeps until `t` (returns at once when it has passed), keeping the input live; returns
  // sooner when the window's close is asked for.
  virtual void waitUntil(double t) = 0;
  // A short pause inside a loop that polls the input.
  virtual void idle() = 0;
  // Sleeps until a window message arrives or until `until` (negative: no limit).
  virtual void waitForMessage(double until) = 0;
  // The same, before a tick that only answers the keys and the stick: while no key is down and
  // no joystick is plugged in such a tick changes nothing, and a host may sleep on past `until`
  // until the input changes. This one keeps to `until`, so that every tick is seen.
  virtual void waitForInputOrMessage(double until) { waitForMessage(until); }

  // The asynchronous key state; reading consumes the key's pressed-since mark.
  virtual bool asyncKey(Key k) = 0;
  // The joystick library.
  virtual Pad& pad() = 0;
  // The sound device under the game's sound module.
  virtual SoundDevice& sound() = 0;

  // The next pending window message, if any.
  virtual std::optional<WindowMessage> takeMessage() = 0;
  // Whether a close request (the window's close, or a signal to end the program) is among the
  // pending messages. Asks the system for nothing new: every wait and key read has done that.
  virtual bool closeRequested() const = 0;

  // Gets the window ready for drawn pictures of w x h; names the failing step on failure.
  virtual bool openDisplay(int w, int h, std::string& failedStep) = 0;
  virtual void closeDisplay() = 0;
  // Whether the window's picture shows the controls (a headless run may skip composing them).
  virtual bool wantsPictures() const { return true; }
  // Makes the window's own picture ready, w x h, for the window to compose in place and then
  // show. Its pixels stay as the last show left them; false when they did not (the picture is
  // new, or the system holds none now), and then they are to be composed whole.
  virtual bool prepareWindowPicture(int w, int h) = 0;
  // The window's picture as the last prepareWindowPicture made it ready: no pixels before that,
  // or when the system holds none now.
  virtual PixelRows windowPicture() const = 0;
  // Waits for the start of the display's next vertical blank.
  virtual void waitForVerticalBlank() = 0;
  // Shows the window's picture, prepared and composed: a present (after the vertical blank) or
  // a repaint. `changed` holds every pixel that changed since the last show (empty: none did).
  virtual void show(bool present, const Rect& changed) = 0;

  // Shows the window, which stays hidden from its creation until the game has loaded.
  virtual void showWindow() = 0;
  // A modal message box; returns when the player has closed it.
  virtual void messageBox(const std::string& title, const std::string& text, BoxIcon icon) = 0;
  // The system's warning beep.
  virtual void beep() = 0;
};

}  // namespace plat
