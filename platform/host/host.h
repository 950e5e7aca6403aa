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
  // Sleeps until `t` (returns at once when it has passed), keeping the input live.
  virtual void waitUntil(double t) = 0;
  // A short pause inside a loop that polls the input.
  virtual void idle() = 0;
  // Sleeps until a window message arrives or until `until` (negative: no limit).
  virtual void waitForMessage(double until) = 0;

  // The asynchronous key state; reading consumes the key's pressed-since mark.
  virtual bool asyncKey(Key k) = 0;
  // The joystick library.
  virtual Pad& pad() = 0;
  // The sound device under the game's sound module.
  virtual SoundDevice& sound() = 0;

  // The next pending window message, if any.
  virtual std::optional<WindowMessage> takeMessage() = 0;

  // Gets the window ready for drawn pictures of w x h; names the failing step on failure.
  virtual bool openDisplay(int w, int h, std::string& failedStep) = 0;
  virtual void closeDisplay() = 0;
  // Whether show() wants composed pictures (a headless run may skip composing).
  virtual bool wantsPictures() const { return true; }
  // Shows the window's picture; with `atVerticalBlank`, first waits for the display's next one.
  virtual void show(const Surface& windowPicture, bool atVerticalBlank) = 0;

  // Shows the window, which stays hidden from its creation until the game has loaded.
  virtual void showWindow() = 0;
  // A modal message box; returns when the player has closed it.
  virtual void messageBox(const std::string& title, const std::string& text, BoxIcon icon) = 0;
  // The system's warning beep.
  virtual void beep() = 0;
};

}  // namespace plat
