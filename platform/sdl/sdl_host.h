// The host of the real game: one SDL window with the drawn picture, the keyboard, the
// joystick library, the sound device, and a clock that sleeps instead of spinning.
#pragma once
#include <SDL.h>

#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "bitmap/bitmap.h"
#include "host/host.h"
#include "owners/sdl_owners.h"

namespace plat {

// A system message box is as wide as its longest line: longer lines are broken at this many
// columns of its font (a wide character takes two), so that a box fits a small screen whole.
constexpr int kMessageBoxColumns = 64;
// The text as a message box shows it, its long lines broken.
std::string MessageBoxText(const std::string& text);

class SdlHost : public Host {
 public:
  // Makes the window (centred, black, hidden until showWindow) with its caption and icon, and
  // takes SIGTERM, SIGINT and SIGHUP from then on as the window's close request;
  // throws std::runtime_error when SDL cannot start a window, or when it found no display and
  // fell back to a video driver that shows nothing (unless SDL_VIDEODRIVER asked for it).
  SdlHost(const std::string& caption, int width, int height, const IndexedBitmap* icon);
  ~SdlHost() override;

  // The joystick library and the sound device, set before the game starts.
  void setPad(std::unique_ptr<Pad> pad) { pad_ = std::move(pad); }
  void setSound(std::unique_ptr<SoundDevice> sound);

  double now() override;
  void waitUntil(double t) override;
  void idle() override;
  void waitForMessage(double until) override;
  void waitForInputOrMessage(double until) override;
  bool asyncKey(Key k) override;
  Pad& pad() override { return *pad_; }
  SoundDevice& sound() override { return *sound_; }
  std::optional<WindowMessage> takeMessage() override;
  bool closeRequested() const override;
  bool openDisplay(int w, int h, std::string& failedStep) override;
  void closeDisplay() override {}
  bool prepareWindowPicture(int w, int h) override;
  PixelRows windowPicture() const override { return picture_; }
  void waitForVerticalBlank() override;
  void show(bool present, const Rect& changed) override;
  void showWindow() override;
  void messageBox(const std::string& title, const std::string& text, BoxIcon icon) override;
  void beep() override;

 private:
  // Takes every pending event of the system: keys into the key state, clicks and the close
  // request into the message queue; a window uncovered shows its last picture again.
  void drain(bool force = false);
  // The pointer moved to (x, y), (-1, -1) when it left the window.
  void mouseMoved(int x, int y);
  // Sleeps until the system sends something or `until` comes, then takes what it sent.
  void sleepUntil(double until);
  // Whether a joystick is plugged in: it is read only when the game asks, so a loop that polls
  // the input must come round to it.
  bool joystickAttached() const;

  WindowPtr window_;
  int width_, height_;
  std::chrono::steady_clock::time_point start_;
  double refreshPeriod_ = 1.0 / 60.0;
  double nextBlank_ = 0;
  double lastDrain_ = -1;
  int display_ = -1;  // the display server's connection, when it can be waited on
  int endSignals_ = -1;  // readable when a signal asks the program to end
  bool talkedToDisplay_ = true;  // a call to the display server since its events were last taken
  KeyState keys_;
  std::deque<WindowMessage> messages_;
  bool shown_ = false;
  // The window's picture, as last prepared: the system's own surface of the window when its
  // pixels are ours, else a picture of our own converted into it at every show. The surface and
  // the rows are kept to tell when the system made its surface anew.
  const SDL_Surface* screen_ = nullptr;
  PixelRows picture_;
  Surface ownPicture_;
  bool usesOwnPicture_ = false;
  std::unique_ptr<Pad> pad_;
  std::unique_ptr<SoundDevice> sound_;
};

}  // namespace plat
