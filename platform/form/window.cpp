#include "form/window.h"

#include <algorithm>
#include <cstring>

namespace plat {
namespace {

constexpr uint32_t kButtonFace = 0xD4D0C8;
constexpr uint32_t kButtonHotFace = 0xE8E5DF;  // under the mouse
constexpr uint32_t kButtonLight = 0xFFFFFF;
constexpr uint32_t kButtonShadow = 0x808080;
constexpr uint32_t kButtonDark = 0x404040;
constexpr uint32_t kGreyText = 0x808080;

void fill(PixelRows dst, const Rect& c, uint32_t pixel) {
  if (!c.empty()) fillRows(dst, c.x, c.y, c.w, c.h, pixel);
}

// Copies a picture to (x, y), clipped.
void blitClipped(PixelRows dst, const Surface& pic, int x, int y, const Rect& clip) {
  const Rect c = clip.intersect({x, y, pic.width, pic.height});
  if (!c.empty()) copyRows(dst, c.x, c.y, c.w, c.h, pic.rows(), c.x - x, c.y - y);
}

// How a push button looks now.
struct ButtonLook {
  bool pressed, hot, focused;
};

// The dotted frame of the keyboard focus, four pixels inside the button's edge.
void drawFocusFrame(PixelRows dst, int x, int y, int w, int h, const Rect& clip) {
  const int left = x + 4, top = y + 4, right = x + w - 5, bottom = y + h - 5;
  auto dot = [&](int px, int py) {
    if ((px + py) % 2 == 0 && !clip.intersect({px, py, 1, 1}).empty()) dst.row(py)[px] = 0;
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
void drawButton(PixelRows dst, TextRenderer& text, const Control& c, int x, int y, const Rect& clip,
                ButtonLook look) {
  const ControlSpec& s = c.spec();
  const int w = s.width, h = s.height;
  fill(dst, clip, look.hot && !look.pressed ? kButtonHotFace : kButtonFace);
  const uint32_t outerTopLeft = look.pressed ? kButtonDark : kButtonLight;
  const uint32_t innerTopLeft = look.pressed ? kButtonShadow : kButtonFace;
  const uint32_t outerBottomRight = look.pressed ? kButtonLight : kButtonDark;
  const uint32_t innerBottomRight = look.pressed ? kButtonFace : kButtonShadow;
  fill(dst, clip.intersect({x + 1, y + 1, w - 2, 1}), innerTopLeft);
  fill(dst, clip.intersect({x + 1, y + 1, 1, h - 2}), innerTopLeft);
  fill(dst, clip.intersect({x + 1, y + h - 2, w - 2, 1}), innerBottomRight);
  fill(dst, clip.intersect({x + w - 2, y + 1, 1, h - 2}), innerBottomRight);
  fill(dst, clip.intersect({x, y, w, 1}), outerTopLeft);
  fill(dst, clip.intersect({x, y, 1, h}), outerTopLeft);
  fill(dst, clip.intersect({x, y + h - 1, w, 1}), outerBottomRight);
  fill(dst, clip.intersect({x + w - 1, y, 1, h}), outerBottomRight);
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

// The place of a control in the window's client area.
Rect placeOf(const Control& c) { return {c.windowX(), c.windowY(), c.spec().width, c.spec().height}; }

}  // namespace

Window::Window(Host& host, int width, int height) : host_(host), width_(width), height_(height) {}

Window::~Window() = default;

Control& Window::add(Control* parent, ControlSpec spec) {
  controls_.push_back(std::make_unique<Control>(*this, parent, std::move(spec)));
  Control* c = controls_.back().get();
  (parent ? parent->children_ : topLevel_).push_back(c);
  if (c->spec().kind == ControlKind::Button) buttons_.push_back(c);
  invalidate(*c);
  return *c;
}

TextRenderer& Window::text() {
  if (!text_) text_ = std::make_unique<TextRenderer>();
  return *text_;
}

void Window::invalidate(const Control& c) {
  dirty_ = true;
  damage(placeOf(c));
}

void Window::damage(const Rect& r) {
  const Rect d = r.intersect({0, 0, width_, height_});
  if (d.empty()) return;
  // Many small changes at once (a menu's lines hidden one by one) are drawn as one area.
  if (damage_.size() >= 16) {
    Rect all = d;
    for (const Rect& o : damage_) all = all.unite(o);
    damage_ = {all};
    return;
  }
  damage_.push_back(d);
}

void Window::pump() {
  while (auto m = host_.takeMessage()) {
    if (m->kind == WindowMessage::Kind::Close) {
      if (onClose) onClose();
      continue;
    }
    const auto before = pushButtons_.look();
    Control* clicked = pushButtons_.handle(*m);
    if (pushButtons_.look() != before)
      for (const Control* b : buttons_) invalidate(*b);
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
  compose(nullptr);
  showPicture(false);
}

const Surface& Window::picture() {
  const PixelRows out = compose(nullptr);
  copy_ = Surface(width_, height_);
  if (out.pixels) copyRows(copy_.rows(), 0, 0, width_, height_, out, 0, 0);
  if (!controlsShown_) drawControls(copy_.rows(), {0, 0, width_, height_});
  return copy_;
}

bool Window::openDrawing(int w, int h, std::string& failedStep) { return host_.openDisplay(w, h, failedStep); }

void Window::closeDrawing() {
  host_.closeDisplay();
  // The window's drawing is black again until the next present.
  drawingLost_ = true;
  lastPresented_ = nullptr;
  keptFrom_ = nullptr;
  damageAll();
  dirty_ = true;
}

void Window::presentPicture(const Surface& picture) {
  host_.waitForVerticalBlank();
  const Surface* drawing = &picture;
  if (picture.width != width_ || picture.height != height_) {
    scaled_ = Surface(width_, height_);
    stretchRect(scaled_, 0, 0, width_, height_, picture, 0, 0, picture.width, picture.height, false);
    drawing = &scaled_;
  }
  lastPresented_ = drawing;
  compose(drawing);
  dirty_ = false;
  showPicture(true);
}

void Window::showPicture(bool present) {
  const Rect changed = changed_;
  changed_ = {};
  host_.show(present, changed);
}

void Window::drawingError(const std::string& title, const std::string& text) {
  host_.messageBox(title, text, BoxIcon::Error);
}

PixelRows Window::target() {
  bool lost = false;
  const PixelRows out = host_.windowPicture(width_, height_, lost);
  if (lost || !out.pixels) drawingLost_ = true;
  return out;
}

std::vector<Rect> Window::coveredRects() const {
  std::vector<Rect> rects;
  if (!host_.wantsPictures()) return rects;
  for (const Control* c : topLevel_) {
    const Rect r = placeOf(*c).intersect({0, 0, width_, height_});
    if (c->visible() && !r.empty()) rects.push_back(r);
  }
  return rects;
}

bool Window::opaque(const Control& c) const {
  const ControlSpec& s = c.spec();
  switch (s.kind) {
    case ControlKind::Button: return true;
    case ControlKind::Image:
    case ControlKind::PictureWindow:
      return !s.picture || (s.picture->width >= s.width && s.picture->height >= s.height);
    case ControlKind::Label:
    case ControlKind::TextBox: return !s.transparent;
  }
  return false;
}

void Window::takeDrawing(PixelRows out, const Surface& drawing, const Coverage& covered, bool whole) {
  // Only what changed (everything when the picture was lost): beside the controls into the host's
  // picture, under them into the kept drawing. From frame to frame most rows of a field stay as
  // they were, and the host's picture, which the display server reads, is costly memory to
  // write. A drawing that keeps account of its rows tells which can have changed since the
  // window last took it: the others are passed over, and those known to have changed are
  // copied without comparing.
  drawing.settle();
  const bool marked = !whole && keptFrom_ == &drawing;
  for (const Coverage::Band& band : covered.bands())
    for (int y = band.y0; y < band.y1; ++y) {
      int from = 0, to = width_;
      const FrameRows::Row state = marked ? drawing.rowState(y, from, to) : FrameRows::kMaybeChanged;
      if (state == FrameRows::kSame || from >= to) continue;
      const bool compare = !whole && state == FrameRows::kMaybeChanged;
      const uint32_t* row = drawing.pixels.data() + size_t(y) * size_t(drawing.width);
      int changedFrom = to, changedTo = from;
      auto take = [&](uint32_t* dst, int x0, int x1) {
        const size_t bytes = size_t(x1 - x0) * sizeof(uint32_t);
        if (dst + x0 == row + x0 || (compare && std::memcmp(dst + x0, row + x0, bytes) == 0)) return;
        std::memcpy(dst + x0, row + x0, bytes);
        changedFrom = std::min(changedFrom, x0);
        changedTo = std::max(changedTo, x1);
      };
      if (drawingInPicture_) {
        take(out.row(y), from, to);
      } else {
        forEachGap(band.spans, from, to, [&](int x0, int x1) { take(out.row(y), x0, x1); });
        forEachCovered(band.spans, from, to, [&](int x0, int x1) {
          take(drawing_.pixels.data() + size_t(y) * size_t(width_), x0, x1);
        });
      }
      if (changedFrom < changedTo) changed_ = changed_.unite({changedFrom, y, changedTo - changedFrom, 1});
    }
  keptFrom_ = &drawing;
  drawing.markShown();
}

PixelRows Window::compose(const Surface* drawing) {
  const PixelRows out = target();
  if (!out.pixels) return out;  // the system holds no picture of the window now
  if (drawing_.width != width_ || drawing_.height != height_) {
    drawing_ = Surface(width_, height_);
    keptFrom_ = nullptr;
  }
  const bool showControls = host_.wantsPictures();
  if (showControls != controlsShown_) damageAll();
  const Coverage now(coveredRects(), height_);
  // Controls shown: what they cover of the drawing is kept apart (beside them it is in the
  // host's picture).
  if (showControls && drawingInPicture_ && !drawingLost_)
    copyRows(drawing_.rows(), 0, 0, width_, height_, out, 0, 0);
  const PixelRows apart = drawing_.rows();
  const bool coverageMoved = !(now == covered_);
  for (int y = 0; y < height_ && coverageMoved; ++y) {
    // Where controls stood and stand no longer, the drawing shows again.
    forEachDifference(covered_.row(y), now.row(y), [&](int x0, int x1) {
      std::memcpy(out.row(y) + x0, apart.row(y) + x0, size_t(x1 - x0) * sizeof(uint32_t));
      changed_ = changed_.unite({x0, y, x1 - x0, 1});
    });
    // Where controls stand now and did not, the drawing is kept before they are drawn over it.
    if (showControls && !drawingInPicture_ && !drawingLost_)
      forEachDifference(now.row(y), covered_.row(y), [&](int x0, int x1) {
        std::memcpy(apart.row(y) + x0, out.row(y) + x0, size_t(x1 - x0) * sizeof(uint32_t));
      });
  }
  drawingInPicture_ = !showControls;

  const bool whole = drawingLost_;
  // A lost picture comes back with the last presented surface as it is now (black before any).
  if (whole && !drawing) {
    drawing = lastPresented_;
    if (!drawing) {
      std::fill(drawing_.pixels.begin(), drawing_.pixels.end(), 0u);
      drawing = &drawing_;
    }
  }
  if (drawing) {
    takeDrawing(out, *drawing, now, whole);
    // Controls that let the drawing show through are drawn again over the new one.
    for (const Control* c : topLevel_)
      if (c->visible() && !opaque(*c)) damage(placeOf(*c));
  }
  if (whole) damageAll();
  drawingLost_ = false;
  if (showControls)
    for (const Rect& r : damage_) {
      // The drawing under the controls first, for controls that let it show through.
      for (int y = r.y; y < r.y + r.h; ++y)
        forEachCovered(now.row(y), r.x, r.x + r.w, [&](int x0, int x1) {
          std::memcpy(out.row(y) + x0, apart.row(y) + x0, size_t(x1 - x0) * sizeof(uint32_t));
        });
      drawControls(out, r);
      changed_ = changed_.unite(r);
    }
  damage_.clear();
  covered_ = now;
  controlsShown_ = showControls;
  return out;
}

void Window::drawControls(PixelRows out, const Rect& r) {
  for (const Control* c : topLevel_) drawControl(out, *c, 0, 0, r);
}

void Window::drawControl(PixelRows dst, const Control& c, int parentX, int parentY, const Rect& clipTo) {
  if (!c.visible()) return;
  const ControlSpec& s = c.spec();
  const int x = parentX + s.x, y = parentY + s.y;
  const Rect clip = clipTo.intersect({x, y, s.width, s.height});
  if (clip.empty()) return;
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
  for (const Control* child : c.children()) drawControl(dst, *child, x, y, clip);
}

}  // namespace plat
