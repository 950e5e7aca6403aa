// The window's picture, kept up to date in place, against the same picture composed whole by a
// fresh window: after presents, controls shown and hidden, texts written and buttons greyed in
// any order, the two agree pixel for pixel.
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

  void apply(size_t k, const State& s) {
    all[k]->setVisible(s.visible);
    all[k]->setEnabled(s.enabled);
    if (!s.text.empty()) all[k]->setText(s.text);
  }

  Window window;
  std::vector<Control*> all;
};

// With `tracked`, the drawing is a back buffer that tells the window which of its rows and
// columns changed, and the window takes only those.
void KeptInPlaceMatchesComposedWhole(bool tracked) {
  std::mt19937 rng(7);
  const Surface panel = Noise(rng, 60, 170), cursor = Noise(rng, 20, 20), small = Noise(rng, 30, 30);
  HeadlessHost host;
  host.composePictures = true;
  Controls c(host, panel, cursor, small);
  std::vector<State> states(c.all.size());
  for (size_t k = 0; k < c.all.size(); ++k) states[k].text = c.all[k]->text();
  Surface drawing(kW, kH);  // black until the first present
  if (tracked) drawing.trackFrames();
  Surface other;
  const Surface* shown = &drawing;  // the surface presented last
  const char* const texts[] = {"一", "ＡＢＯＵＴ", "zuは足元を調べた", "12345", "長い行がここで折り返されるかどうか"};

  for (int step = 0; step < 300; ++step) {
    switch (rng() % 5) {
      case 0:
        if (tracked && rng() % 4 == 0) {
          // Another surface shown between two presents of the back buffer.
          other = Noise(rng, kW, kH);
          c.window.presentPicture(other);
          shown = &other;
          break;
        }
        shown = &drawing;
        if (rng() % 2 == 0) {
          copyRect(drawing, 0, 0, kW, kH, Noise(rng, kW, kH), 0, 0, false);
        } else {
          // A small part changes, as when the heroine takes a step over a field that stays.
          const int x = int(rng() % (kW - 8)), y = int(rng() % (kH - 8));
          if (tracked && rng() % 2 == 0) deferFill(drawing, {x, y, 8, 8}, 0x0000FF);
          copyRect(drawing, x, y, 8, 8, Noise(rng, 8, 8), 0, 0, true);
        }
        c.window.presentPicture(drawing);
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
    if (step % 3 != 2) continue;
    c.window.repaint();
    // The same controls in the same states over the same drawing, composed whole.
    HeadlessHost freshHost;
    freshHost.composePictures = true;
    Controls fresh(freshHost, panel, cursor, small);
    for (size_t k = 0; k < states.size(); ++k) fresh.apply(k, states[k]);
    fresh.window.presentPicture(*shown);
    ASSERT_EQ(host.lastShown().pixels, freshHost.lastShown().pixels) << "step " << step;
    ASSERT_EQ(c.window.picture().pixels, host.lastShown().pixels) << "step " << step;
  }
}

TEST(WindowPicture, KeptInPlaceItMatchesThePictureComposedWhole) { KeptInPlaceMatchesComposedWhole(false); }

TEST(WindowPicture, FromABackBufferThatMarksItsChangesItMatchesThePictureComposedWhole) {
  KeptInPlaceMatchesComposedWhole(true);
}

TEST(WindowPicture, AHostThatShowsNoControlsGetsTheDrawingAlone) {
  std::mt19937 rng(11);
  const Surface panel = Noise(rng, 60, 170), cursor = Noise(rng, 20, 20), small = Noise(rng, 30, 30);
  HeadlessHost host;
  Controls c(host, panel, cursor, small);
  const Surface drawing = Noise(rng, kW, kH);
  c.window.presentPicture(drawing);
  EXPECT_EQ(host.lastShown().pixels, drawing.pixels);
  c.all[7]->hide();
  c.window.repaint();
  EXPECT_EQ(host.lastShown().pixels, drawing.pixels);
  // picture() still composes the controls in front, and once the host wants them it shows them.
  const Surface composed = c.window.picture();
  EXPECT_NE(composed.pixels, drawing.pixels);
  host.composePictures = true;
  c.window.repaint();
  EXPECT_EQ(host.lastShown().pixels, composed.pixels);
  host.composePictures = false;
  c.window.repaint();
  EXPECT_EQ(host.lastShown().pixels, drawing.pixels);
}

}  // namespace
}  // namespace plat
