// The host for tests: a virtual clock (waits and presents take no real time), scripted keys,
// joystick and window messages, and a record of what the player would see and hear.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/host.h"
#include "sound/sound_device.h"

namespace plat {

// The scripted run waited past its time limit: the game waits for input the script never gives.
struct HeadlessStall : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class HeadlessPad : public Pad {
 public:
  int32_t JBIGIN() override {
    if (!loadError.empty()) throw std::runtime_error(loadError);
    ++begins;
    return 2;
  }
  int32_t JUDLR(int32_t stick) override { return stick == 1 ? direction : 5; }
  int32_t JB(int32_t stick) override { return stick == 1 ? buttons : 0; }
  int direction = 5;  // what JUDLR(1) returns now
  int buttons = 0;    // what JB(1) returns now
  int begins = 0;
  std::string loadError;  // when set, the library "cannot be loaded": JBIGIN throws this
};

class HeadlessSound : public SoundDevice {
 public:
  int32_t dsInitialize(int32_t) override { return failInitialize ? 0 : 7; }
  int32_t dsCreateDSB(int32_t device, std::span<const uint8_t> bytes, int32_t) override;
  int32_t dsPlay(int32_t buffer) override;
  int32_t dsFree(int32_t buffer) override;
  int32_t dsTerminate(int32_t) override {
    ++terminations;
    return 1;
  }
  bool failInitialize = false;
  std::map<int32_t, size_t> buffers;  // live buffers and their sizes in bytes
  std::vector<int32_t> played;         // every buffer handed to dsPlay, in order
  int frees = 0;
  int terminations = 0;
};

class HeadlessHost : public Host {
 public:
  struct Box {
    std::string title, text;
    BoxIcon icon;
    bool overWindow;  // whether the window was shown when the box came up
  };

  HeadlessHost();

  // Script: input changes at virtual times (seconds on this host's clock). A key changes the
  // key state and sends its key message to the window; Shift held makes a key go down shifted.
  void keyDown(Key k, double at);
  void keyUp(Key k, double at);
  // A key pressed at `at` and released `length` seconds later.
  void tap(Key k, double at, double length = 0.05);
  void padDirection(int code, double at);
  void padButtons(int mask, double at);
  // The left mouse button: down, moved to, up; a click is down and up at one place.
  void mouseDown(int x, int y, double at);
  void mouseMove(int x, int y, double at);
  void mouseUp(int x, int y, double at);
  void click(int x, int y, double at);
  void requestClose(double at);

  // Called at every idle() inside the game's polling loops: a player that looks and presses.
  std::function<void(HeadlessHost&)> onIdle;
  // Called at every present with the shown picture (the window's own, composed in place).
  std::function<void(const Surface&)> onPresent;
  // Called at every show of the window's picture: presents and repaints alike.
  std::function<void(const Surface& picture, bool present)> onShow;
  // Called before every read of a key's state: a player that holds keys while it looks.
  std::function<void(HeadlessHost&, Key)> onKeyRead;
  // Compose the window's picture with the controls at every show (slower; off by default).
  bool composePictures = false;
  // Fail the display's opening at this step.
  std::optional<std::string> failDisplayAt;
  // The run stops with HeadlessStall when the virtual clock passes this many seconds.
  double timeLimit = 7200;

  // What was seen and heard.
  std::vector<Box> boxes;
  int beeps = 0;
  int presents = 0;
  int shows = 0;
  bool displayOpen = false;
  bool windowShown = false;
  const Surface& lastShown() const { return lastShown_; }
  HeadlessPad& headlessPad() { return pad_; }
  HeadlessSound& headlessSound() { return sound_; }
  KeyState& keys() { return keys_; }

  // Host
  double now() override { return double(us_) / 1e6; }
  void waitUntil(double t) override;
  void idle() override;
  void waitForMessage(double until) override;
  bool asyncKey(Key k) override;
  Pad& pad() override { return pad_; }
  SoundDevice& sound() override { return sound_; }
  std::optional<WindowMessage> takeMessage() override;
  bool closeRequested() const override;
  bool openDisplay(int w, int h, std::string& failedStep) override;
  void closeDisplay() override { displayOpen = false; }
  bool wantsPictures() const override { return composePictures; }
  bool prepareWindowPicture(int w, int h) override;
  PixelRows windowPicture() const override { return picture_; }
  void waitForVerticalBlank() override;
  void show(bool present, const Rect& changed) override;
  void showWindow() override { windowShown = true; }
  void messageBox(const std::string& title, const std::string& text, BoxIcon icon) override;
  void beep() override { ++beeps; }

 private:
  struct Event {
    int64_t at;
    std::function<void()> apply;
  };
  void schedule(double at, std::function<void()> apply);
  void message(double at, WindowMessage m);
  // Moves the clock to `us`, applying the scripted events on the way.
  void advanceTo(int64_t us);
  int64_t nextEventTime() const;

  int64_t us_ = 1'000'000'000;  // the clock starts at 1000 s
  std::multimap<int64_t, std::function<void()>> script_;
  std::vector<WindowMessage> messages_;
  KeyState keys_;
  HeadlessPad pad_;
  HeadlessSound sound_;
  Surface lastShown_;  // the window's picture: the window composes into it
  PixelRows picture_;  // its rows, once prepared
};

}  // namespace plat
