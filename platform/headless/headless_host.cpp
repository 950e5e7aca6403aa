/*
 * Runs the game's host calls on a virtual clock counted in microseconds. Each script method turns
 * an input change into a closure filed by time in a multimap. advanceTo applies those closures in
 * time order as the clock moves. The waits move the clock only through advanceTo, so key state,
 * pad values and queued window messages change only there. takeMessage and closeRequested read the
 * queue those closures fill, while sound, display and box calls only keep counts and records for
 * the test.
 */
#include "headless/headless_host.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

// Rounds up to whole microseconds, and the 0.001 tolerance keeps a product a hair above a whole
// count from gaining one: 0.5 s giving 500000.0000001 becomes ceil(499999.999) = 500000.
int64_t toMicros(double seconds) { return int64_t(std::ceil(seconds * 1e6 - 1e-3)); }
constexpr int64_t kFrameMicros = 16'667;  // one display refresh at 60 Hz
constexpr int64_t kIdleMicros = 1'000;

}  // namespace

int32_t HeadlessSound::dsCreateDSB(int32_t device, std::span<const uint8_t> bytes, int32_t) {
  if (device == 0 || bytes.empty()) return 0;
  // Device 0 or no bytes fails with handle 0; otherwise the handle counts on from 100 by live
  // buffers plus frees: two creates give 100 and 101, and after freeing 100 the next create gives
  // 100 + 1 + 1 = 102.
  const int32_t handle = int32_t(100 + buffers.size() + frees);
  buffers[handle] = bytes.size();
  return handle;
}

int32_t HeadlessSound::dsPlay(int32_t buffer) {
  if (buffer == 0 || !buffers.count(buffer)) return 0;
  played.push_back(buffer);
  return 1;
}

int32_t HeadlessSound::dsFree(int32_t buffer) {
  if (!buffers.erase(buffer)) return 0;
  ++frees;
  return 1;
}

HeadlessHost::HeadlessHost() = default;

void HeadlessHost::schedule(double at, std::function<void()> apply) {
  // A time already passed is clamped to now, so the event applies at the next advance instead of
  // being lost; the multimap files equal times after those already there, so events at one moment
  // apply in the order they were scheduled.
  script_.emplace(std::max(toMicros(at), us_), std::move(apply));
}

void HeadlessHost::message(double at, WindowMessage m) {
  schedule(at, [this, m] { messages_.push_back(m); });
}

void HeadlessHost::keyDown(Key k, double at) {
  schedule(at, [this, k] {
    // Shift is read before this key is pressed, so Shift's own KeyDown never reads as shifted.
    messages_.push_back({.kind = WindowMessage::Kind::KeyDown, .key = k, .shift = keys_.isDown(Key::Shift)});
    keys_.press(k);
  });
}
void HeadlessHost::keyUp(Key k, double at) {
  schedule(at, [this, k] {
    messages_.push_back({.kind = WindowMessage::Kind::KeyUp, .key = k});
    keys_.release(k);
  });
}
void HeadlessHost::tap(Key k, double at, double length) {
  keyDown(k, at);
  keyUp(k, at + length);
}
void HeadlessHost::padDirection(int code, double at) {
  schedule(at, [this, code] { pad_.direction = code; });
}
void HeadlessHost::padButtons(int mask, double at) {
  schedule(at, [this, mask] { pad_.buttons = mask; });
}
void HeadlessHost::mouseDown(int x, int y, double at) { message(at, {WindowMessage::Kind::MouseDown, x, y}); }
void HeadlessHost::mouseMove(int x, int y, double at) { message(at, {WindowMessage::Kind::MouseMove, x, y}); }
void HeadlessHost::mouseUp(int x, int y, double at) { message(at, {WindowMessage::Kind::MouseUp, x, y}); }
void HeadlessHost::click(int x, int y, double at) {
  mouseDown(x, y, at);
  // Both at one time: the multimap's order applies the down before the up.
  mouseUp(x, y, at);
}
void HeadlessHost::requestClose(double at) { message(at, {WindowMessage::Kind::Close}); }

// INT64_MAX stands for no scripted event left.
int64_t HeadlessHost::nextEventTime() const { return script_.empty() ? INT64_MAX : script_.begin()->first; }

void HeadlessHost::advanceTo(int64_t us) {
  // The clock never moves back.
  if (us < us_) us = us_;
  while (!script_.empty() && script_.begin()->first <= us) {
    auto it = script_.begin();
    // The clock reads each event's time while it applies, and an event scheduled now lands at or
    // before `us` and applies in this same loop.
    us_ = std::max(us_, it->first);
    auto apply = std::move(it->second);
    script_.erase(it);
    apply();
  }
  us_ = us;
  // Checked after every advance, so a game that waits forever ends with HeadlessStall instead of
  // looping on.
  if (double(us_) / 1e6 > timeLimit)
    throw HeadlessStall("the game waited past " + std::to_string(int(timeLimit)) +
                        " s of virtual time: it waits for input the script never gives");
}

void HeadlessHost::waitUntil(double t) {
  // Lands on the first microsecond at or after t; a wait that has already passed still
  // moves the clock on by one microsecond, so a loop of "until more than d has passed" ends.
  const int64_t until = std::max(toMicros(t), us_ + 1);
  // As on the real host, a close asked for during the wait ends it when it comes.
  if (!closeRequested())
    while (nextEventTime() < until) {
      // Event by event, so a Close queued by one event ends the wait before the later ones apply.
      advanceTo(nextEventTime());
      if (closeRequested()) return;
    }
  advanceTo(until);
}

void HeadlessHost::idle() {
  if (onIdle) onIdle(*this);
  // One millisecond, or less when an event comes sooner: at 300 µs to the next event the clock
  // moves 300 µs.
  advanceTo(std::min(nextEventTime(), us_ + kIdleMicros));
}

void HeadlessHost::waitForMessage(double until) {
  if (!messages_.empty()) return;
  // A negative `until` means no limit.
  const int64_t limit = until < 0 ? INT64_MAX : toMicros(until);
  const int64_t next = std::min(nextEventTime(), limit);
  // No event and no limit means nothing can ever arrive; onIdle gets a turn and the clock moves 1
  // ms, else the run stops.
  if (next == INT64_MAX) {
    if (onIdle) {
      onIdle(*this);
      advanceTo(us_ + kIdleMicros);
      return;
    }
    throw HeadlessStall("the game waits for a window message and the script has none left");
  }
  // At least one microsecond, so a limit already passed still moves the clock.
  advanceTo(std::max(next, us_ + 1));
}

bool HeadlessHost::asyncKey(Key k) {
  if (onKeyRead) onKeyRead(*this, k);
  // onKeyRead runs first, so a key the player presses there is seen by this read, which clears its
  // pressed-since mark.
  return keys_.query(k);
}

std::optional<WindowMessage> HeadlessHost::takeMessage() {
  if (messages_.empty()) return std::nullopt;
  WindowMessage m = messages_.front();
  messages_.erase(messages_.begin());
  return m;
}

bool HeadlessHost::closeRequested() const {
  // Only messages not yet taken count: a Close already taken reads as false.
  return std::any_of(messages_.begin(), messages_.end(),
                     [](const WindowMessage& m) { return m.kind == WindowMessage::Kind::Close; });
}

bool HeadlessHost::openDisplay(int, int, std::string& failedStep) {
  if (failDisplayAt) {
    failedStep = *failDisplayAt;
    return false;
  }
  displayOpen = true;
  return true;
}

bool HeadlessHost::prepareWindowPicture(int w, int h) {
  // At the same size the pixels of the last show stay and true is returned; a new size starts a
  // fresh Surface and returns false, so it is composed whole.
  const bool kept = lastShown_.width == w && lastShown_.height == h;
  if (!kept) lastShown_ = Surface(w, h);
  picture_ = lastShown_.rows();
  return kept;
}

void HeadlessHost::waitForVerticalBlank() {
  advanceTo(us_ + kFrameMicros);  // the display's next refresh
}

void HeadlessHost::show(bool present, const Rect&) {
  ++shows;
  if (present) ++presents;
  // onShow sees every show, and onPresent follows it for presents only.
  if (onShow) onShow(lastShown_, present);
  if (present && onPresent) onPresent(lastShown_);
}

void HeadlessHost::messageBox(const std::string& title, const std::string& text, BoxIcon icon) {
  boxes.push_back({title, text, icon, windowShown});
}

}  // namespace plat
