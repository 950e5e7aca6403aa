// The window's picture, kept up to date in place, against the same picture composed whole by a
// fresh window and against the drawing itself: after presents that change all of the drawing, a
// small part or nothing, and controls shown and hidden, texts written and buttons greyed in any
// order, the two windows agree pixel for pixel, beside the controls the picture is the drawing,
// and every pixel that changed from one show to the next lies in what the host was told changed.
// Where a control leaves the drawing to show, it shows as the presented surface is then; under a
// control that paints not all of its place, the window's black shows.
#include "form/window.h"

#include <gtest/gtest.h>

#include <random>

#include "headless/headless_host.h"

namespace plat {
namespace {

constexpr int kW = 240, kH = 160;

Surface Noise(std::mt19937& rng, int w, int h) {
  Surface s(w, h);
  for (uint32_t& p : s.pixels) p = 0x010101u * (rng() % 256) ^ (rng() % 7 == 0 ? 0xFF0000u : 0u);
  return s;
}

// A host that checks at every show that no pixel changed outside the rectangle it is told, and
// that can lose its picture, as a system does that makes the window's surface anew.
class CheckingHost : public HeadlessHost {
 public:
  CheckingHost() { composePictures = true; }
  bool prepareWindowPicture(int w, int h) override {
    const bool kept = HeadlessHost::prepareWindowPicture(w, h);
    if (!loseNext) return kept;
    const PixelRows rows = windowPicture();
    std::fill(rows.pixels, rows.pixels + size_t(w) * size_t(h), 0x123456u);
    loseNext = false;
    return false;
  }
  void show(bool present, const Rect& changed) override {
    const Surface& now = lastShown();
    if (before.width == now.width && before.height == now.height)
      for (int y = 0; y < now.height && fault.empty(); ++y)
        for (int x = 0; x < now.width; ++x)
          if (now.at(x, y) != before.at(x, y) && changed.intersect({x, y, 1, 1}).empty()) {
            fault = "show " + std::to_string(shows) + ": (" + std::to_string(x) + ", " + std::to_string(y) +
                    ") changed outside the rectangle told";
            break;
          }
    before = now;
    HeadlessHost::show(present, changed);
  }
  bool loseNext = false;
  Surface before;
  std::string fault;
};

// The state a control can be put in.
struct State {
  bool visible = true, enabled = true;
  std::string text;
};

// A window with controls of every kind: a panel picture over the right edge with transparent
// labels on it, a framed window with text boxes and a cursor, a picture smaller than its place,
// a transparent label on the window itself and a push button.
class Controls {
 public:
  Controls(Host& host, const Surface& panel, const Surface& cursor, const Surface& small) : window(host, kW, kH) {
    auto add = [&](Control* parent, ControlSpec s) { return &window.add(parent, std::move(s)); };
    Control* p = add(nullptr, {.kind = ControlKind::PictureWindow, .x = 180, .y = -4, .width = 60, .height = 170,
                               .picture = &panel});
    all = {p};
    for (int i = 0; i < 3; ++i)
      all.push_back(add(p, {.kind = ControlKind::Label, .x = 4, .y = 30 + 40 * i, .width = 52, .height = 25,
                            .text = std::to_string(10 * i), .font = {21.75, true}, .transparent = true,
                            .align = Align::Right}));
    Control* m = add(nullptr, {.kind = ControlKind::PictureWindow, .x = 0, .y = 100, .width = 180, .height = 60,
                               .background = 0x000080});
    all.push_back(m);
    all.push_back(add(m, {.kind = ControlKind::TextBox, .x = 10, .y = 8, .width = 160, .height = 40,
                          .text = "はじめの行", .font = {14.25, true}, .multiline = true}));
    all.push_back(add(m, {.kind = ControlKind::TextBox, .x = 10, .y = 28, .width = 160, .height = 24, .text = "",
                          .font = {14.25, true}, .multiline = true}));
    all.push_back(add(m, {.kind = ControlKind::Label, .x = 160, .y = 40, .width = 16, .height = 16, .text = "▼",
                          .font = {14.25, false}, .foreground = 0xFF0000, .transparent = true}));
    all.push_back(add(m, {.kind = ControlKind::Image, .x = 0, .y = 4, .width = 20, .height = 20, .picture = &cursor}));
    all.push_back(add(nullptr, {.kind = ControlKind::Image, .x = 20, .y = 10, .width = 50, .height = 40,
                                .picture = &small}));
    all.push_back(add(nullptr, {.kind = ControlKind::Label, .x = 60, .y = 60, .width = 90, .height = 22,
                                .text = "透明な札", .font = {12, true}, .foreground = 0xFFFF00, .transparent = true}));
    all.push_back(add(nullptr, {.kind = ControlKind::Button, .x = 90, .y = 20, .width = 80, .height = 30,
                                .text = "ボタン", .font = {12, true}}));
  }

  // The states the controls are made in.
  std::vector<State> madeStates() const {
    std::vector<State> states(all.size());
    for (size_t k = 0; k < all.size(); ++k) states[k].text = all[k]->text();
    return states;
  }

  void apply(size_t k, const State& s) {
    all[k]->setVisible(s.visible);
    all[k]->setEnabled(s.enabled);
    if (!s.text.empty()) all[k]->setText(s.text);
  }

  // Whether (x, y) lies under a visible control standing on the window itself.
  bool covered(int x, int y) const {
    for (const Control* c : all)
      if (!c->parent() && c->visible() && x >= c->windowX() && x < c->windowX() + c->spec().width &&
          y >= c->windowY() && y < c->windowY() + c->spec().height)
        return true;
    return false;
  }

  Window window;
  std::vector<Control*> all;
};

class WindowPicture : public ::testing::Test {
 protected:
  // The same controls in the same states over the same drawing, composed whole.
  Surface composedWhole(const std::vector<State>& states, const Surface& drawing) {
    HeadlessHost host;
    host.composePictures = true;
    Controls fresh(host, panel, cursor, small);
    for (size_t k = 0; k < states.size(); ++k) fresh.apply(k, states[k]);
    fresh.window.presentPicture(drawing);
    return host.lastShown();
  }

  std::mt19937 rng{7};
  const Surface panel = Noise(rng, 60, 170), cursor = Noise(rng, 20, 20), small = Noise(rng, 30, 30);
};

TEST_F(WindowPicture, KeptInPlaceItIsTheDrawingWithTheControlsInFrontAndTellsEveryChange) {
  CheckingHost host;
  Controls c(host, panel, cursor, small);
  std::vector<State> states = c.madeStates();
  Surface drawing(kW, kH);  // black until the first present
  Surface presented = drawing;  // what the last present showed
  const char* const texts[] = {"一", "ＡＢＯＵＴ", "zuは足元を調べた", "12345", "長い行がここで折り返されるかどうか"};

  for (int step = 0; step < 400; ++step) {
    switch (rng() % 5) {
      case 0:
        if (rng() % 3 == 0) {
          copyRect(drawing, 0, 0, kW, kH, Noise(rng, kW, kH), 0, 0, false);
        } else if (rng() % 4 != 0) {
          // A small part changes, as when the heroine takes a step over a field that stays.
          const int x = int(rng() % (kW - 8)), y = int(rng() % (kH - 8));
          copyRect(drawing, x, y, 8, 8, Noise(rng, 8, 8), 0, 0, rng() % 2 == 0);
        }
        c.window.presentPicture(drawing);
        presented = drawing;
        break;
      case 1:
      case 2: {
        const size_t k = rng() % c.all.size();
        states[k].visible = rng() % 3 != 0;
        c.apply(k, states[k]);
        break;
      }
      case 3: {
        const size_t k = rng() % c.all.size();
        states[k].text = texts[rng() % 5];
        states[k].enabled = rng() % 4 != 0;
        c.apply(k, states[k]);
        break;
      }
      default:
        c.window.repaint();
        break;
    }
    ASSERT_EQ(host.fault, "");
    if (step % 3 != 2) continue;
    c.window.repaint();
    const Surface& shown = host.lastShown();
    ASSERT_EQ(shown.pixels, composedWhole(states, presented).pixels) << "step " << step;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        if (c.covered(x, y)) continue;
        ASSERT_EQ(shown.at(x, y), presented.at(x, y)) << "step " << step << ": (" << x << ", " << y << ")";
      }
  }
}

TEST_F(WindowPicture, AHostThatShowsNoControlsGetsTheDrawingAlone) {
  HeadlessHost host;
  Controls c(host, panel, cursor, small);
  Surface drawing = Noise(rng, kW, kH);
  c.window.presentPicture(drawing);
  EXPECT_EQ(host.lastShown().pixels, drawing.pixels);
  copyRect(drawing, 30, 40, 8, 8, Noise(rng, 8, 8), 0, 0, false);
  c.window.presentPicture(drawing);
  EXPECT_EQ(host.lastShown().pixels, drawing.pixels);
  c.all[7]->hide();
  c.window.repaint();
  EXPECT_EQ(host.lastShown().pixels, drawing.pixels);
  // Once the host wants the controls it shows them, and without them the drawing again.
  std::vector<State> states = c.madeStates();
  states[7].visible = false;
  host.composePictures = true;
  c.window.repaint();
  EXPECT_EQ(host.lastShown().pixels, composedWhole(states, drawing).pixels);
  host.composePictures = false;
  c.window.repaint();
  EXPECT_EQ(host.lastShown().pixels, drawing.pixels);
}

TEST_F(WindowPicture, WhereAControlLeavesTheDrawingShowsAsItIsThenAndElsewhereAsPresented) {
  // As the drawing library repaints a window from its back buffer: drawn on since the present,
  // the place a hidden control leaves shows the new drawing, the rest the presented one.
  CheckingHost host;
  Controls c(host, panel, cursor, small);
  Surface drawing = Noise(rng, kW, kH);
  c.window.presentPicture(drawing);
  const Surface presented = drawing;
  copyRect(drawing, 0, 0, kW, kH, Noise(rng, kW, kH), 0, 0, false);
  c.all[9]->hide();  // the picture smaller than its place, at (20, 10), 50 x 40
  c.window.repaint();
  const Surface& shown = host.lastShown();
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      if (c.covered(x, y)) continue;
      const bool left = x >= 20 && x < 70 && y >= 10 && y < 50;
      ASSERT_EQ(shown.at(x, y), (left ? drawing : presented).at(x, y)) << "(" << x << ", " << y << ")";
    }
  EXPECT_EQ(host.fault, "");
}

TEST_F(WindowPicture, UnderAControlThatPaintsNotAllOfItsPlaceTheWindowsBlackShowsNotTheDrawing) {
  // The picture smaller than its place and the transparent label stand on the window itself:
  // a drawing presented anew changes nothing under them.
  CheckingHost host;
  Controls c(host, panel, cursor, small);
  Surface drawing = Noise(rng, kW, kH);
  c.window.presentPicture(drawing);
  const Surface first = host.lastShown();
  copyRect(drawing, 0, 0, kW, kH, Noise(rng, kW, kH), 0, 0, false);
  c.window.presentPicture(drawing);
  const Surface& shown = host.lastShown();
  const Rect places[] = {{20, 10, 50, 40}, {60, 60, 90, 22}};  // the picture's, the label's
  for (const Rect& r : places)
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) ASSERT_EQ(shown.at(x, y), first.at(x, y)) << "(" << x << ", " << y << ")";
  // Beside the 30 x 30 picture, and at the label's far corner, beyond its text.
  for (int y = 10; y < 50; ++y)
    for (int x = 20; x < 70; ++x)
      if (x >= 50 || y >= 40) {
        ASSERT_EQ(shown.at(x, y), 0u) << "(" << x << ", " << y << ")";
      }
  EXPECT_EQ(shown.at(149, 81), 0u);
  EXPECT_EQ(host.fault, "");
}

TEST_F(WindowPicture, APictureTheSystemLostIsPaintedWholeFromThePresentedSurfaceAsItIsNow) {
  CheckingHost host;
  Controls c(host, panel, cursor, small);
  std::vector<State> states = c.madeStates();
  Surface drawing = Noise(rng, kW, kH);
  c.window.presentPicture(drawing);
  copyRect(drawing, 0, 0, kW, kH, Noise(rng, kW, kH), 0, 0, false);
  host.loseNext = true;
  c.window.repaint();
  EXPECT_EQ(host.lastShown().pixels, composedWhole(states, drawing).pixels);
  EXPECT_EQ(host.fault, "");
}

TEST_F(WindowPicture, AfterTheDrawingClosesTheWindowShowsBlackUnderItsControls) {
  CheckingHost host;
  Controls c(host, panel, cursor, small);
  std::vector<State> states = c.madeStates();
  c.window.presentPicture(Noise(rng, kW, kH));
  c.window.closeDrawing();
  c.window.pump();
  EXPECT_EQ(host.lastShown().pixels, composedWhole(states, Surface(kW, kH)).pixels);
  EXPECT_EQ(host.fault, "");
}

TEST(WindowDrawing, IsOfTheWindowsSizeAndNoOther) {
  HeadlessHost host;
  Window window(host, kW, kH);
  VbDDraw dd(window);
  EXPECT_EQ(dd.ddInit(1, kW, kH + 1, 0), 0);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text, "Error in Create Back Surface");
  EXPECT_FALSE(host.displayOpen);
  EXPECT_EQ(dd.ddInit(1, kW, kH, 0), 1);
  EXPECT_TRUE(host.displayOpen);
}

}  // namespace
}  // namespace plat
