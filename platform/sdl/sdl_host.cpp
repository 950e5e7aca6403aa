#include "sdl/sdl_host.h"

#include <poll.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "form/wrap_rows.h"
#include "sdl/display_connection.h"
#include "sdl/end_signals.h"
#include "sound/sound_device.h"

namespace plat {
namespace {

// A loop that polls the input with a joystick plugged in comes round to read it at the rate of
// the game's timers; with none, window system events wake it, and it comes round now and then
// to find a joystick plugged in.
constexpr double kStickPoll = 0.010;
constexpr double kQuietPoll = 0.250;
// With no timer armed the program waits for the window system, looking round once a second.
constexpr double kNothingArmed = 1.0;
// Without the display server's connection to wait on, a wait wakes this often to see whether a
// signal asked the program to end.
constexpr double kSignalLook = 0.1;

// Without a joystick library or sound device the game reads no stick and plays nothing.
struct NoPad : Pad {
  int32_t JBIGIN() override { return 2; }
  int32_t JUDLR(int32_t) override { return 5; }
  int32_t JB(int32_t) override { return 0; }
};
struct NoSound : SoundDevice {
  int32_t dsInitialize(int32_t) override { return 0; }
  int32_t dsCreateDSB(int32_t, std::span<const uint8_t>, int32_t) override { return 0; }
  int32_t dsPlay(int32_t) override { return 0; }
  int32_t dsFree(int32_t) override { return 0; }
  int32_t dsTerminate(int32_t) override { return 0; }
};

std::optional<Key> keyOf(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_ESCAPE: return Key::Esc;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_Q: return Key::Q;
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return Key::Shift;
    default: return std::nullopt;
  }
}

// Starts SDL's video. SDL opens the X input method in the locale the environment names, and
// for a UTF-8 locale Xlib first reads that locale's whole compose table, which took a third of
// the time to the title. The game takes keys only, never text (text input stays off), so the
// input method is opened in the C locale; the environment is as it was afterwards, for the
// window's caption and the message boxes.
bool startVideo() {
  const char* before = std::getenv("LC_ALL");
  const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  setenv("LC_ALL", "C", 1);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  if (saved)
    setenv("LC_ALL", saved->c_str(), 1);
  else
    unsetenv("LC_ALL");
  return started;
}

// SDL's video drivers that show nothing. With no display to reach SDL falls back to one of
// them by itself ("offscreen", with the SDL 2.26 of Debian 12), and the game would run unseen.
bool showsNothing(const std::string& driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

// Whether a video driver was asked for (SDL_VIDEODRIVER): then it is used, whatever it shows.
bool driverAsked() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return asked && *asked;
}

// "DISPLAY is not set" or "DISPLAY is \":0\"", for the message of a missing display.
std::string displayVariable(const char* name) {
  const char* value = std::getenv(name);
  return std::string(name) + (value ? std::string(" is \"") + value + "\"" : std::string(" is not set"));
}

}  // namespace

std::string MessageBoxText(const std::string& text) {
  std::string shown;
  for (const std::string& row : WrapRows(text, kMessageBoxColumns, DisplayColumns))
    shown += (shown.empty() ? "" : "\n") + row;
  return shown;
}

SdlHost::SdlHost(const std::string& caption, int width, int height, const IndexedBitmap* icon)
    : width_(width), height_(height), start_(std::chrono::steady_clock::now()),
      pad_(std::make_unique<NoPad>()), sound_(std::make_unique<NoSound>()) {
  // The window's surface is the system's plain framebuffer, not one made by a GPU renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The signals that end the program are ours to take, as the window's close.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  endSignals_ = CatchEndSignals();
  if (!startVideo()) throw std::runtime_error(std::string("The window cannot be opened: ") + SDL_GetError());
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (showsNothing(driver) && !driverAsked()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("The window cannot be opened: no display can be reached (" + displayVariable("DISPLAY") +
                             ", " + displayVariable("WAYLAND_DISPLAY") + "), and SDL's video driver \"" + driver +
                             "\" shows nothing");
  }
  window_.reset(SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_HIDDEN));
  if (!window_) throw std::runtime_error(std::string("The window cannot be opened: ") + SDL_GetError());
  if (icon) {
    const SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, icon->width, icon->height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (s) {
      for (int y = 0; y < icon->height; ++y)
        for (int x = 0; x < icon->width; ++x) {
          const Rgb c = icon->colourAt(x, y);
          const uint32_t alpha = (c == Rgb{}) ? 0 : 0xFF000000u;  // black is transparent
          static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = alpha | (c.r << 16) | (c.g << 8) | c.b;
        }
      SDL_SetWindowIcon(window_.get(), s.get());
    }
  }
  // The picture is composed in software: the window's own surface shows it, with no GPU
  // context to load, and presents are paced by our own clock at the display's refresh.
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) == 0 && mode.refresh_rate >= 50 &&
      mode.refresh_rate <= 75)
    refreshPeriod_ = 1.0 / mode.refresh_rate;
  SDL_StopTextInput();  // keys only: no input method may take the Space key
  display_ = displayConnection(window_.get());
}

SdlHost::~SdlHost() {
  sound_.reset();
  pad_.reset();
  window_.reset();  // before the video subsystem it lives in
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlHost::setSound(std::unique_ptr<SoundDevice> sound) { sound_ = std::move(sound); }

double SdlHost::now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void SdlHost::drain(bool force) {
  // Asking the system for its events costs a round trip to the display server: within a
  // millisecond of the last time nothing can have changed that the game would notice.
  const double t = now();
  if (!force && t - lastDrain_ < 0.001) return;
  lastDrain_ = t;
  talkedToDisplay_ = false;
  if (TakeEndSignal()) messages_.push_back({WindowMessage::Kind::Close});
  // One pump, then every event it brought.
  SDL_PumpEvents();
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    switch (e.type) {
      case SDL_QUIT:
        messages_.push_back({WindowMessage::Kind::Close});
        break;
      case SDL_KEYDOWN:
        if (auto k = keyOf(e.key.keysym.scancode)) {
          if (!e.key.repeat) keys_.press(*k);
          messages_.push_back({.kind = WindowMessage::Kind::KeyDown, .key = *k,
                               .shift = (e.key.keysym.mod & KMOD_SHIFT) != 0, .repeat = e.key.repeat != 0});
        }
        break;
      case SDL_KEYUP:
        if (auto k = keyOf(e.key.keysym.scancode)) {
          keys_.release(*k);
          messages_.push_back({.kind = WindowMessage::Kind::KeyUp, .key = *k});
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
          messages_.push_back({e.type == SDL_MOUSEBUTTONDOWN ? WindowMessage::Kind::MouseDown : WindowMessage::Kind::MouseUp,
                               e.button.x, e.button.y});
        break;
      case SDL_MOUSEMOTION:
        mouseMoved(e.motion.x, e.motion.y);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) messages_.push_back({WindowMessage::Kind::Close});
        // Like a desktop compositor, the window keeps showing its last picture when uncovered.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
          SDL_UpdateWindowSurface(window_.get());
          talkedToDisplay_ = true;
        }
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) mouseMoved(-1, -1);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          keys_.releaseAll();
          messages_.push_back({WindowMessage::Kind::FocusLost});
        }
        break;
      default:
        break;
    }
  }
}

void SdlHost::mouseMoved(int x, int y) {
  // Only where the pointer is now matters: a move replaces the move still waiting before it.
  if (!messages_.empty() && messages_.back().kind == WindowMessage::Kind::MouseMove) messages_.pop_back();
  messages_.push_back({WindowMessage::Kind::MouseMove, x, y});
}

bool SdlHost::joystickAttached() const { return SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_NumJoysticks() > 0; }

void SdlHost::sleepUntil(double until) {
  // A call to the display server since the last look may have read its events into the
  // connection's own queue: they are taken first, so that the wait sees only what is new.
  if (talkedToDisplay_) drain(true);
  const double left = until - now();
  if (left <= 0) return;
  if (display_ < 0) {
    SDL_WaitEventTimeout(nullptr, int(std::ceil(std::min(left, kSignalLook) * 1000)));
    drain(true);
    return;
  }
  // One wake-up, at the time asked to the microsecond, or when the display server sends, or
  // when a signal asks the program to end.
  pollfd wakers[2] = {{display_, POLLIN, 0}, {endSignals_, POLLIN, 0}};
  const timespec wait{time_t(left), long((left - std::floor(left)) * 1e9)};
  if (ppoll(wakers, endSignals_ < 0 ? 1 : 2, &wait, nullptr) == 0) return;  // the time has come, nothing sent
  if (wakers[0].revents & (POLLERR | POLLHUP | POLLNVAL)) display_ = -1;  // broken: SDL's wait from now on
  drain(true);
}

void SdlHost::waitUntil(double t) {
  drain();
  // A close asked for during the wait ends it; one that was waiting before does not, so that
  // the wait still passes its time where nobody takes the close.
  const bool closeBefore = closeRequested();
  while (now() < t && (closeBefore || !closeRequested())) sleepUntil(t);
}

void SdlHost::idle() {
  // The game polls its keys and the stick in a loop: it comes round when a key or the window
  // changes, and for the stick when one is plugged in.
  sleepUntil(now() + (joystickAttached() ? kStickPoll : kQuietPoll));
}

void SdlHost::waitForMessage(double until) {
  drain();
  if (!messages_.empty()) return;
  sleepUntil(until < 0 ? now() + kNothingArmed : until);
}

void SdlHost::waitForInputOrMessage(double until) {
  // With every key up and no stick to read, the tick would change nothing: the next one comes
  // when the window system sends something (a key, a click, the close), or after a while.
  drain();
  if (until >= 0 && !keys_.anyDown() && !joystickAttached()) until = std::max(until, now() + kNothingArmed);
  waitForMessage(until);
}

bool SdlHost::asyncKey(Key k) {
  drain();
  return keys_.query(k);
}

std::optional<WindowMessage> SdlHost::takeMessage() {
  drain();
  if (messages_.empty()) return std::nullopt;
  WindowMessage m = messages_.front();
  messages_.pop_front();
  return m;
}

bool SdlHost::closeRequested() const {
  return std::any_of(messages_.begin(), messages_.end(),
                     [](const WindowMessage& m) { return m.kind == WindowMessage::Kind::Close; });
}

bool SdlHost::openDisplay(int w, int h, std::string& failedStep) {
  talkedToDisplay_ = true;
  if (w != width_ || h != height_) SDL_SetWindowSize(window_.get(), w, h);
  SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
  if (!screen) {
    failedStep = "Create Primary Surface";
    return false;
  }
  if (screen->w != w || screen->h != h) {
    failedStep = "Create Back Surface";
    return false;
  }
  width_ = w;
  height_ = h;
  return true;
}

bool SdlHost::prepareWindowPicture(int w, int h) {
  SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
  talkedToDisplay_ = true;
  PixelRows rows;
  if (!screen) {
    screen_ = nullptr;
    picture_ = {};
    return false;
  }
  // The window's surface takes our pixels as they are when it has the window's size and holds
  // 0x00RRGGBB in 32 bits; otherwise our own picture is converted into it when shown.
  usesOwnPicture_ = screen->w != w || screen->h != h || screen->format->format != SDL_PIXELFORMAT_RGB888;
  if (usesOwnPicture_) {
    if (ownPicture_.width != w || ownPicture_.height != h) ownPicture_ = Surface(w, h);
    rows = ownPicture_.rows();
  } else {
    rows = {static_cast<uint32_t*>(screen->pixels), w, h, screen->pitch / 4};
  }
  // A surface made anew (the window was resized) holds none of the pixels composed before.
  const bool kept = screen == screen_ && rows.pixels == picture_.pixels && rows.width == picture_.width &&
                    rows.height == picture_.height && rows.stride == picture_.stride;
  screen_ = screen;
  picture_ = rows;
  return kept;
}

void SdlHost::waitForVerticalBlank() {
  // The next refresh on a steady grid: a present waits for it, as the display's blank would.
  const double t = now();
  if (nextBlank_ <= t) nextBlank_ = std::ceil(t / refreshPeriod_) * refreshPeriod_;
  if (nextBlank_ <= t) nextBlank_ += refreshPeriod_;
  waitUntil(nextBlank_);
  nextBlank_ += refreshPeriod_;
}

void SdlHost::show(bool, const Rect& changed) {
  // The display server takes only what changed, and nothing when nothing did.
  if (changed.empty()) return;
  SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
  if (!screen) return;
  talkedToDisplay_ = true;
  const Rect part = changed.intersect({0, 0, screen->w, screen->h});
  if (part.empty()) return;
  if (usesOwnPicture_) {
    const Rect own = part.intersect({0, 0, ownPicture_.width, ownPicture_.height});
    if (own.empty()) return;
    SDL_ConvertPixels(own.w, own.h, SDL_PIXELFORMAT_RGB888, &ownPicture_.at(own.x, own.y), ownPicture_.width * 4,
                      screen->format->format,
                      static_cast<uint8_t*>(screen->pixels) + own.y * screen->pitch +
                          own.x * screen->format->BytesPerPixel,
                      screen->pitch);
  }
  const SDL_Rect r{part.x, part.y, part.w, part.h};
  SDL_UpdateWindowSurfaceRects(window_.get(), &r, 1);
}

void SdlHost::showWindow() {
  SDL_ShowWindow(window_.get());
  SDL_UpdateWindowSurface(window_.get());
  shown_ = true;
  talkedToDisplay_ = true;
}

void SdlHost::messageBox(const std::string& title, const std::string& text, BoxIcon icon) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  const Uint32 flags = icon == BoxIcon::Error     ? SDL_MESSAGEBOX_ERROR
                       : icon == BoxIcon::Warning ? SDL_MESSAGEBOX_WARNING
                                                  : SDL_MESSAGEBOX_INFORMATION;
  // Before the window shows, a box stands alone on the desktop.
  SDL_ShowSimpleMessageBox(flags, title.c_str(), MessageBoxText(text).c_str(), shown_ ? window_.get() : nullptr);
  talkedToDisplay_ = true;
  keys_.releaseAll();
}

void SdlHost::beep() {
  // SDL has no bell of the window system: the beep is a tone through the sound device, and
  // only without one the terminal's bell.
  if (sound_->beep()) return;
  std::fputc('\a', stderr);
  std::fflush(stderr);
}

}  // namespace plat
