#include "form/window.h"

#include <algorithm>

namespace plat {
namespace {

constexpr uint32_t kButtonFace = 0xD4D0C8;
constexpr uint32_t kButtonHotFace = 0xE8E5DF;  // under the mouse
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

// How a push button looks now.
struct ButtonLook {
  bool pressed, hot, focused;
};

// The dotted frame of the keyboard focus, four pixels inside the button's edge.
void drawFocusFrame(Surface& dst, int x, int y, int w, int h, const Clip& clip) {
  const int left = x + 4, top = y + 4, right = x + w - 5, bottom = y + h - 5;
  auto dot = [&](int px, int py) {
    if ((px + py) % 2 == 0 && !clip.intersect(px, py, 1, 1).empty()) dst.pixels[size_t(py) * dst.width + px] = 0;
  };
  for (int px = left; px <= right; ++px) {
    dot(px, top);
    dot(px, bottom);
  }
  for (int py = top; py <= bottom; ++py) {
    dot(left, py);
    dot(right, py);
  }
}

// A push button: raised, or sunken with its caption one pixel down and right while pressed.
void drawButton(Surface& dst, TextRenderer& text, const Control& c, int x, int y, const Clip& clip, ButtonLook look) {
  const ControlSpec& s = c.spec();
  const int w = s.width, h = s.height;
  fill(dst, clip, look.hot && !look.pressed ? kButtonHotFace : kButtonFace);
  const uint32_t outerTopLeft = look.pressed ? kButtonDark : kButtonLight;
  const uint32_t innerTopLeft = look.pressed ? kButtonShadow : kButtonFace;
  const uint32_t outerBottomRight = look.pressed ? kButtonLight : kButtonDark;
  const uint32_t innerBottomRight = look.pressed ? kButtonFace : kButtonShadow;
  fill(dst, clip.intersect(x + 1, y + 1, w - 2, 1), innerTopLeft);
  fill(dst, clip.intersect(x + 1, y + 1, 1, h - 2), innerTopLeft);
  fill(dst, clip.intersect(x + 1, y + h - 2, w - 2, 1), innerBottomRight);
  fill(dst, clip.intersect(x + w - 2, y + 1, 1, h - 2), innerBottomRight);
  fill(dst, clip.intersect(x, y, w, 1), outerTopLeft);
  fill(dst, clip.intersect(x, y, 1, h), outerTopLeft);
  fill(dst, clip.intersect(x, y + h - 1, w, 1), outerBottomRight);
  fill(dst, clip.intersect(x + w - 1, y, 1, h), outerBottomRight);
  const TextImage& t = text.render(s.text, s.font);
  const int shift = look.pressed ? 1 : 0;
  const int tx = x + (w - t.width) / 2 + shift, ty = y + (h - t.height) / 2 + shift;
  if (c.enabled()) {
    drawText(dst, t, tx, ty, 0x000000, clip.x, clip.y, clip.w, clip.h);
  } else {
    drawText(dst, t, tx + 1, ty + 1, kButtonLight, clip.x, clip.y, clip.w, clip.h);
    drawText(dst, t, tx, ty, kGreyText, clip.x, clip.y, clip.w, clip.h);
  }
  if (look.focused) drawFocusFrame(dst, x, y, w, h, clip);
}

}  // namespace

Window::Window(Host& host, int width, int height)
    : host_(host), width_(width), height_(height), drawing_(width, height), composed_(width, height) {}

Window::~Window() = default;

Control& Window::add(Control* parent, ControlSpec spec) {
  controls_.push_back(std::make_unique<Control>(*this, parent, std::move(spec)));
  Control* c = controls_.back().get();
  (parent ? parent->children_ : topLevel_).push_back(c);
  if (c->spec().kind == ControlKind::Button) buttons_.push_back(c);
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
    const auto before = pushButtons_.look();
    Control* clicked = pushButtons_.handle(*m);
    if (pushButtons_.look() != before) dirty_ = true;
    if (clicked && onClick) onClick(clicked->spec().index);
  }
  if (dirty_) repaint();
}

void Window::show() {
  repaint();
  host_.showWindow();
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
    case ControlKind::Button:
      drawButton(dst, text(), c, x, y, clip,
                 {pushButtons_.pressed(c), pushButtons_.hot(c), pushButtons_.focus() == &c});
      break;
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
