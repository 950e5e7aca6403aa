/*
 * Keeps the host's picture of the window current. It owns the controls and routes mouse and key
 * messages through PushButtons. On each present or repaint it copies the drawing where no
 * top-level control stands, puts the drawing back where controls left, and paints the controls in
 * the dirty rectangle over black. covered_ holds where controls stood at the last painting, and
 * dirty_ holds the single rectangle still to paint. presented_ is read again on later repaints, so
 * the presented surface must stay valid until the next present or closeDrawing.
 */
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
  // The source offset is where the clipped area starts within the picture: a picture at x 10
  // clipped from x 30 copies from its column 20.
  const Rect c = clip.intersect({x, y, pic.width, pic.height});
  if (!c.empty()) copyRows(dst, c.x, c.y, c.w, c.h, pic.rows(), c.x - x, c.y - y);
}

// How a push button looks now.
struct ButtonLook {
  bool pressed, hot, focused;
};

// The dotted frame of the keyboard focus, four pixels inside the button's edge.
void drawFocusFrame(PixelRows dst, int x, int y, int w, int h, const Rect& clip) {
  // For a 75 by 23 button at (0, 0) the frame runs from (4, 4) to (70, 18), leaving four pixels to
  // each edge.
  const int left = x + 4, top = y + 4, right = x + w - 5, bottom = y + h - 5;
  auto dot = [&](int px, int py) {
    // Only pixels whose coordinates add up to an even number are set, in black, which gives the
    // dotted line; the clip test keeps the dots inside the area being painted.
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
  // The face fills the whole clip first, and the outer edges are drawn after the inner ones so
  // that they win at the corners.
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
  // The caption is centred with integer halves: a caption 31 pixels wide in a 75-pixel button
  // starts 22 pixels in.
  const int tx = x + (w - t.width) / 2 + shift, ty = y + (h - t.height) / 2 + shift;
  if (c.enabled()) {
    drawText(dst, t, tx, ty, 0x000000, clip.x, clip.y, clip.w, clip.h);
  } else {
    // A disabled caption is drawn twice, light one pixel down and right, then grey in place, so it
    // looks etched.
    drawText(dst, t, tx + 1, ty + 1, kButtonLight, clip.x, clip.y, clip.w, clip.h);
    drawText(dst, t, tx, ty, kGreyText, clip.x, clip.y, clip.w, clip.h);
  }
  if (look.focused) drawFocusFrame(dst, x, y, w, h, clip);
}

// The place of a control in the window's client area.
Rect placeOf(const Control& c) { return {c.windowX(), c.windowY(), c.spec().width, c.spec().height}; }

// Copies `r` of the drawing, or black where there is none, into `out`.
void putDrawing(PixelRows out, const Surface* drawing, const Rect& r) {
  // The drawing has the window's size (openDrawing refuses any other), so it is copied at the same
  // coordinates.
  if (drawing)
    copyRows(out, r.x, r.y, r.w, r.h, drawing->rows(), r.x, r.y);
  else
    fillRows(out, r.x, r.y, r.w, r.h, 0);
}

}  // namespace

Window::Window(Host& host, int width, int height)
    : host_(host), width_(width), height_(height), covered_({}, height), dirty_{0, 0, width, height} {}

Window::~Window() = default;

Control& Window::add(Control* parent, ControlSpec spec) {
  controls_.push_back(std::make_unique<Control>(*this, parent, std::move(spec)));
  Control* c = controls_.back().get();
  (parent ? parent->children_ : topLevel_).push_back(c);
  // PushButtons holds a reference to buttons_, so a button added here joins the tab order at once.
  if (c->spec().kind == ControlKind::Button) buttons_.push_back(c);
  invalidate(*c);
  return *c;
}

TextRenderer& Window::text() {
  if (!text_) text_ = std::make_unique<TextRenderer>();
  return *text_;
}

// The dirty area is one bounding rectangle: two small controls in opposite corners make most of
// the window dirty.
void Window::invalidate(const Control& c) { dirty_ = dirty_.unite(placeOf(c)); }

void Window::pump() {
  while (auto m = host_.takeMessage()) {
    if (m->kind == WindowMessage::Kind::Close) {
      if (onClose) onClose();
      continue;
    }
    const auto before = pushButtons_.look();
    Control* clicked = pushButtons_.handle(*m);
    // Any change in focus, press or hover repaints every button, because the tuple does not tell
    // which one changed.
    if (pushButtons_.look() != before)
      for (const Control* b : buttons_) invalidate(*b);
    if (clicked && onClick) onClick(clicked->spec().index);
  }
  if (!dirty_.empty()) repaint();
}

void Window::handleClose() {
  if (onClose && host_.closeRequested()) onClose();
}

void Window::show() {
  repaint();
  host_.showWindow();
}

void Window::repaint() { showPicture(false); }

bool Window::openDrawing(int w, int h, std::string& failedStep) {
  if (w != width_ || h != height_) {
    failedStep = "Create Back Surface";
    return false;
  }
  return host_.openDisplay(w, h, failedStep);
}

void Window::closeDrawing() {
  host_.closeDisplay();
  // The window's drawing is black again until the next present.
  presented_ = nullptr;
  whole_ = true;
  dirty_ = {0, 0, width_, height_};
}

void Window::presentPicture(const Surface& picture) {
  host_.waitForVerticalBlank();
  presented_ = &picture;
  showPicture(true);
}

void Window::drawingError(const std::string& title, const std::string& text) {
  host_.messageBox(title, text, BoxIcon::Error);
}

std::vector<Rect> Window::coveredRects() const {
  std::vector<Rect> rects;
  // When the host wants no pictures, nothing counts as covered.
  if (!host_.wantsPictures()) return rects;
  for (const Control* c : topLevel_) {
    const Rect r = placeOf(*c).intersect({0, 0, width_, height_});
    if (c->visible() && !r.empty()) rects.push_back(r);
  }
  return rects;
}

void Window::showPicture(bool present) {
  const bool kept = host_.prepareWindowPicture(width_, height_);
  const PixelRows out = host_.windowPicture();
  // whole_ is set so that, once the host holds a picture again, it is painted from scratch.
  if (!out.pixels) {  // the system holds no picture of the window now
    whole_ = true;
    host_.show(present, {});
    return;
  }
  const Coverage now(coveredRects(), height_);
  Rect changed;  // every pixel of the host's picture that changes
  if (!kept || whole_) {
    // The first picture, one the host made anew, or the first after the drawing closed.
    putDrawing(out, presented_, {0, 0, width_, height_});
    // dirty_ is reset to the whole window so that paintControls puts every control back over the
    // fresh drawing.
    changed = dirty_ = {0, 0, width_, height_};
    whole_ = false;
  } else {
    // On a repaint only the coverage changes are applied; the drawing's own changes are taken only
    // at a present.
    changed = moveCoverage(out, presented_, now);
    if (present) changed = changed.unite(takeChanges(out, *presented_, now));
  }
  covered_ = now;
  changed = changed.unite(paintControls(out));
  host_.show(present, changed);
}

Rect Window::moveCoverage(PixelRows out, const Surface* drawing, const Coverage& now) {
  Rect changed;
  if (now == covered_) return changed;
  for (int y = 0; y < height_; ++y) {
    // Where controls stood and stand no longer, the drawing shows.
    forEachDifference(covered_.row(y), now.row(y), [&](int x0, int x1) {
      putDrawing(out, drawing, {x0, y, x1 - x0, 1});
      changed = changed.unite({x0, y, x1 - x0, 1});
    });
    // Where they stand now and did not, they are painted.
    forEachDifference(now.row(y), covered_.row(y),
                      [&](int x0, int x1) { dirty_ = dirty_.unite({x0, y, x1 - x0, 1}); });
  }
  return changed;
}

Rect Window::takeChanges(PixelRows out, const Surface& drawing, const Coverage& now) {
  Rect changed;
  for (const Coverage::Band& band : now.bands())
    for (int y = band.y0; y < band.y1; ++y)
      forEachGap(band.spans, 0, width_, [&](int x0, int x1) {
        // copyChanges returns the span of columns that differed, so a row identical to the last
        // present adds nothing to changed.
        const Span s = copyChanges(out.row(y), drawing.row(y), x0, x1);
        if (!s.empty()) changed = changed.unite({s.x0, y, s.x1 - s.x0, 1});
      });
  return changed;
}

Rect Window::paintControls(PixelRows out) {
  const Rect r = dirty_.intersect({0, 0, width_, height_});
  // Cleared even when the host wants no pictures, so dirt does not pile up for a later paint.
  dirty_ = {};
  if (r.empty() || !host_.wantsPictures()) return {};
  // The window's black first: where a control paints nothing of its own (a transparent label,
  // around a picture smaller than its place), the window shows, not the drawing.
  for (int y = r.y; y < r.y + r.h; ++y)
    forEachCovered(covered_.row(y), r.x, r.x + r.w, [&](int x0, int x1) { fillRows(out, x0, y, x1 - x0, 1, 0); });
  drawControls(out, r);
  return r;
}

void Window::drawControls(PixelRows out, const Rect& r) {
  for (const Control* c : topLevel_) drawControl(out, *c, 0, 0, r);
}

void Window::drawControl(PixelRows dst, const Control& c, int parentX, int parentY, const Rect& clipTo) {
  if (!c.visible()) return;
  const ControlSpec& s = c.spec();
  const int x = parentX + s.x, y = parentY + s.y;
  // Each control is clipped to its parent's clip as well as to its own place, so children never
  // draw outside their parents.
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
      const bool box = s.kind == ControlKind::TextBox;
      // Single-line text gets no wrap width; a multiline text box wraps to TextBoxWrapWidth of its
      // width, and a multiline label wraps to its full width.
      const int wrapWidth = !s.multiline ? 0 : box ? TextBoxWrapWidth(s.width) : s.width;
      const TextImage& t = text().render(s.text, s.font, wrapWidth);
      int tx = box ? x + kTextBoxMargin : x;
      if (s.align == Align::Right) tx = x + s.width - t.width;
      if (s.align == Align::Center) tx = x + (s.width - t.width) / 2;
      drawText(dst, t, tx, y, s.foreground, clip.x, clip.y, clip.w, clip.h);
      break;
    }
  }
  // Children are drawn after their parent, in the order they were added, so later siblings paint
  // over earlier ones.
  for (const Control* child : c.children()) drawControl(dst, *child, x, y, clip);
}

}  // namespace plat
