#include "form/window.h"

#include <algorithm>

namespace plat {
namespace {

constexpr uint32_t kButtonFace = 0xD4D0C8;
constexpr uint32_t kButtonLight = 0xFFFFFF;
constexpr uint32_t kButtonShadow = 0x808080;
constexpr uint32_t kButtonDark = 0x404040;
constexpr uint32_t kGreyText = 0x808080;

struct Clip {
  int x, y, w, h;
  Clip intersect(int ox, int oy, int ow, int oh) const {
    const int x0 = std::max(x, ox), y0 = std::max(y, oy);
    const int x1 = std::min(x + w, ox + ow), y1 = std::min(y + h, oy + oh);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  bool empty() const { return w <= 0 || h <= 0; }
};

void fill(Surface& s, const Clip& c, uint32_t pixel) {
  if (!c.empty()) fillRect(s, c.x, c.y, c.w, c.h, pixel);
}

// Copies a picture to (x, y), clipped.
void blitClipped(Surface& dst, const Surface& pic, int x, int y, const Clip& clip) {
  const Clip c = clip.intersect(x, y, pic.width, pic.height);
  if (!c.empty()) copyRect(dst, c.x, c.y, c.w, c.h, pic, c.x - x, c.y - y, false);
}

bool inside(const Control& c, int px, int py) {
  const int x = c.windowX(), y = c.windowY();
  return px >= x && py >= y && px < x + c.spec().width && py < y + c.spec().height;
}

}  // namespace

Window::Window(Host& host, int width, int height)
    : host_(host), width_(width), height_(height), drawing_(width, height), composed_(width, height) {}

Window::~Window() = default;

Control& Window::add(Control* parent, ControlSpec spec) {
  controls_.push_back(std::make_unique<Control>(*this, parent, std::move(spec)));
  Control* c = controls_.back().get();
  (parent ? parent->children_ : topLevel_).push_back(c);
  dirty_ = true;
  return *c;
}

TextRenderer& Window::text() {
  if (!text_) text_ = std::make_unique<TextRenderer>();
  return *text_;
}

void Window::pump() {
  while (auto m = host_.takeMessage()) {
    if (m->kind == WindowMessage::Kind::Close) {
      if (onClose) onClose();
      continue;
    }
    // A click counts on an enabled, visible button that holds both its press and its release.
    for (const auto& c : controls_) {
      if (c->spec().kind != ControlKind::Button || !c->enabled() || !c->shown()) continue;
      if (inside(*c, m->x, m->y) && inside(*c, m->downX, m->downY)) {
        if (onClick) onClick(c->spec().index);
        break;
      }
    }
  }
  if (dirty_) repaint();
}

void Window::repaint() {
  dirty_ = false;
  if (!host_.wantsPictures()) {
    host_.show(drawing_, false);
    return;
  }
  compose();
  host_.show(composed_, false);
}

const Surface& Window::picture() {
  compose();
  return composed_;
}

bool Window::openDrawing(int w, int h, std::string& failedStep) { return host_.openDisplay(w, h, failedStep); }

void Window::closeDrawing() {
  host_.closeDisplay();
  std::fill(drawing_.pixels.begin(), drawing_.pixels.end(), 0u);
  dirty_ = true;
}

void Window::presentPicture(const Surface& picture) {
  if (picture.width == width_ && picture.height == height_) {
    drawing_.pixels = picture.pixels;
  } else {
    stretchRect(drawing_, 0, 0, width_, height_, picture, 0, 0, picture.width, picture.height, false);
  }
  dirty_ = false;
  if (!host_.wantsPictures()) {
    host_.show(drawing_, true);
    return;
  }
  compose();
  host_.show(composed_, true);
}

void Window::drawingError(const std::string& title, const std::string& text) {
  host_.messageBox(title, text, BoxIcon::Error);
}

void Window::compose() {
  composed_.pixels = drawing_.pixels;
  for (const Control* c : topLevel_) drawControl(*c, 0, 0, 0, 0, width_, height_);
}

void Window::drawControl(const Control& c, int parentX, int parentY, int clipX, int clipY, int clipW, int clipH) {
  if (!c.visible()) return;
  const ControlSpec& s = c.spec();
  const int x = parentX + s.x, y = parentY + s.y;
  const Clip clip = Clip{clipX, clipY, clipW, clipH}.intersect(x, y, s.width, s.height);
  if (clip.empty()) return;
  Surface& dst = composed_;
  switch (s.kind) {
    case ControlKind::Image:
    case ControlKind::PictureWindow:
      if (s.picture)
        blitClipped(dst, *s.picture, x, y, clip);
      else
        fill(dst, clip, s.background);
      break;
    case ControlKind::Button: {
      fill(dst, clip, kButtonFace);
      fill(dst, clip.intersect(x, y, s.width, 1), kButtonLight);
      fill(dst, clip.intersect(x, y, 1, s.height), kButtonLight);
      fill(dst, clip.intersect(x, y + s.height - 2, s.width, 1), kButtonShadow);
      fill(dst, clip.intersect(x + s.width - 2, y, 1, s.height), kButtonShadow);
      fill(dst, clip.intersect(x, y + s.height - 1, s.width, 1), kButtonDark);
      fill(dst, clip.intersect(x + s.width - 1, y, 1, s.height), kButtonDark);
      const TextImage& t = text().render(s.text, s.font);
      const int tx = x + (s.width - t.width) / 2, ty = y + (s.height - t.height) / 2;
      if (c.enabled()) {
        drawText(dst, t, tx, ty, 0x000000, clip.x, clip.y, clip.w, clip.h);
      } else {
        drawText(dst, t, tx + 1, ty + 1, kButtonLight, clip.x, clip.y, clip.w, clip.h);
        drawText(dst, t, tx, ty, kGreyText, clip.x, clip.y, clip.w, clip.h);
      }
      break;
    }
    case ControlKind::Label:
    case ControlKind::TextBox: {
      if (!s.transparent) fill(dst, clip, s.background);
      if (s.text.empty()) break;
      const int margin = s.kind == ControlKind::TextBox ? 1 : 0;
      const TextImage& t = text().render(s.text, s.font, s.multiline ? s.width - 2 * margin : 0);
      int tx = x + margin;
      if (s.align == Align::Right) tx = x + s.width - t.width;
      if (s.align == Align::Center) tx = x + (s.width - t.width) / 2;
      drawText(dst, t, tx, y, s.foreground, clip.x, clip.y, clip.w, clip.h);
      break;
    }
  }
  for (const Control* child : c.children()) drawControl(*child, x, y, clip.x, clip.y, clip.w, clip.h);
}

}  // namespace plat
