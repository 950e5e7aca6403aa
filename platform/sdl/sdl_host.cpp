#include "sdl/sdl_host.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "sound/sound_device.h"

namespace plat {
namespace {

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

}  // namespace

SdlHost::SdlHost(const std::string& caption, int width, int height, const IndexedBitmap* icon)
    : width_(width), height_(height), start_(std::chrono::steady_clock::now()),
      pad_(std::make_unique<NoPad>()), sound_(std::make_unique<NoSound>()) {
  // The window's surface is the system's plain framebuffer, not one made by a GPU renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("The window cannot be opened: ") + SDL_GetError());
  window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_HIDDEN);
  if (!window_) throw std::runtime_error(std::string("The window cannot be opened: ") + SDL_GetError());
  if (icon) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, icon->width, icon->height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) {
      for (int y = 0; y < icon->height; ++y)
        for (int x = 0; x < icon->width; ++x) {
          const Rgb c = icon->colourAt(x, y);
          const uint32_t alpha = (c == Rgb{}) ? 0 : 0xFF000000u;  // black is transparent
          static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = alpha | (c.r << 16) | (c.g << 8) | c.b;
        }
      SDL_SetWindowIcon(window_, s);
      SDL_FreeSurface(s);
    }
  }
  // The picture is composed in software: the window's own surface shows it, with no GPU
  // context to load, and presents are paced by our own clock at the display's refresh.
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate >= 50 &&
      mode.refresh_rate <= 75)
    refreshPeriod_ = 1.0 / mode.refresh_rate;
  SDL_StopTextInput();  // keys only: no input method may take the Space key
}

SdlHost::~SdlHost() {
  sound_.reset();
  pad_.reset();
  if (window_) SDL_DestroyWindow(window_);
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
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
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
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_UpdateWindowSurface(window_);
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

void SdlHost::sleepFor(double seconds) {
  if (seconds <= 0) return;
  if (seconds > 0.002) {
    // Wakes early for an event; a millisecond short, so the end is met by a precise sleep.
    SDL_WaitEventTimeout(nullptr, int(std::floor((seconds - 0.001) * 1000)));
  } else {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }
  drain(true);
}

void SdlHost::waitUntil(double t) {
  for (;;) {
    drain();
    const double left = t - now();
    if (left <= 0) return;
    sleepFor(left);
  }
}

void SdlHost::idle() {
  // The game polls its keys and the stick in a loop: a few milliseconds between polls keep
  // the processor idle and are far below what a player can notice.
  std::this_thread::sleep_for(std::chrono::milliseconds(4));
  drain(true);
}

void SdlHost::waitForMessage(double until) {
  drain();
  if (!messages_.empty()) return;
  if (until < 0) {
    SDL_WaitEventTimeout(nullptr, 100);
    drain(true);
  } else {
    sleepFor(until - now());
  }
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

bool SdlHost::openDisplay(int w, int h, std::string& failedStep) {
  if (w != width_ || h != height_) SDL_SetWindowSize(window_, w, h);
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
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

void SdlHost::upload(const Surface& picture) {
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) return;
  const int w = std::min(picture.width, screen->w), h = std::min(picture.height, screen->h);
  if (w <= 0 || h <= 0) return;
  SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGB888, picture.pixels.data(), picture.width * 4, screen->format->format,
                    screen->pixels, screen->pitch);
  SDL_UpdateWindowSurface(window_);
}

void SdlHost::waitForVerticalBlank() {
  // The next refresh on a steady grid: a present waits for it, as the display's blank would.
  const double t = now();
  if (nextBlank_ <= t) nextBlank_ = std::ceil(t / refreshPeriod_) * refreshPeriod_;
  if (nextBlank_ <= t) nextBlank_ += refreshPeriod_;
  waitUntil(nextBlank_);
  nextBlank_ += refreshPeriod_;
}

void SdlHost::show(const Surface& picture, bool atVerticalBlank) {
  if (atVerticalBlank) waitForVerticalBlank();
  upload(picture);
}

void SdlHost::showWindow() {
  SDL_ShowWindow(window_);
  SDL_UpdateWindowSurface(window_);
  shown_ = true;
}

void SdlHost::messageBox(const std::string& title, const std::string& text, BoxIcon icon) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  const Uint32 flags = icon == BoxIcon::Error     ? SDL_MESSAGEBOX_ERROR
                       : icon == BoxIcon::Warning ? SDL_MESSAGEBOX_WARNING
                                                  : SDL_MESSAGEBOX_INFORMATION;
  // Before the window shows, a box stands alone on the desktop.
  SDL_ShowSimpleMessageBox(flags, title.c_str(), text.c_str(), shown_ ? window_ : nullptr);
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
