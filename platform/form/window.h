// The game's window: its controls, the drawn picture under them, and the message pump.
// The window's picture is the last presented drawing with the visible controls in front. It is
// kept up to date in place, in the host's own picture: a present writes the rows of the drawing
// that changed, beside the controls, and a control is drawn again only where something about the
// controls changed. What the controls cover of the drawing is kept apart, for a control that
// hides or lets the drawing show through.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "draw/vbddraw.h"
#include "form/control.h"
#include "form/coverage.h"
#include "form/push_buttons.h"
#include "host/host.h"

namespace plat {

class Window : public DrawTarget {
 public:
  Window(Host& host, int width, int height);
  ~Window() override;

  // Adds a control on top of its siblings; `parent` null for the window itself.
  Control& add(Control* parent, ControlSpec spec);

  // Handles the pending window messages (the buttons' keys and mouse, the close request) and
  // shows what changed. Never starts a tick.
  void pump();
  // Shows the window, painted, for the first time.
  void show();
  // Called for a click on an enabled, visible button (by the mouse or the keys): its index.
  std::function<void(int)> onClick;
  // Called for the window's close request.
  std::function<void()> onClose;

  // Brings the window's picture up to date and shows it now, without waiting for a vertical
  // blank.
  void repaint();
  // Marks the place of control `c` as changed; the picture is shown again at the next pump.
  void invalidate(const Control& c);

  // A copy of the window's picture as it is to be shown now: the last presented drawing with
  // the visible controls in front (whether the host shows the controls or not).
  const Surface& picture();
  int width() const { return width_; }
  int height() const { return height_; }
  Host& host() { return host_; }

  // DrawTarget
  bool openDrawing(int w, int h, std::string& failedStep) override;
  void closeDrawing() override;
  void presentPicture(const Surface& picture) override;
  void drawingError(const std::string& title, const std::string& text) override;

 private:
  // Brings the host's picture up to date: with `drawing`, a newly presented one.
  PixelRows compose(const Surface* drawing);
  // The host's picture; notes when its pixels were lost.
  PixelRows target();
  // Has the host show its picture, with what changed in it since the last show.
  void showPicture(bool present);
  // Where the visible top-level controls stand, when the host shows controls.
  std::vector<Rect> coveredRects() const;
  bool opaque(const Control& c) const;
  void damage(const Rect& r);
  void damageAll() { damage({0, 0, width_, height_}); }
  // Takes a newly presented drawing beside `covered` into `out` and under it into the kept
  // drawing: what changed, or everything when `whole`.
  void takeDrawing(PixelRows out, const Surface& drawing, const Coverage& covered, bool whole);
  // Draws every visible control, clipped to `r`, into `out`.
  void drawControls(PixelRows out, const Rect& r);
  void drawControl(PixelRows dst, const Control& c, int parentX, int parentY, const Rect& clip);
  TextRenderer& text();

  Host& host_;
  int width_, height_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> topLevel_;
  std::vector<Control*> buttons_;  // in the order they were added, the tab order
  PushButtons pushButtons_{buttons_};
  Surface drawing_;          // the last presented drawing (black before the first) where controls stand, while shown
  bool drawingInPicture_ = false;  // the host's picture holds the drawing whole (it shows no controls)
  Coverage covered_;         // where controls stood at the last composing
  bool controlsShown_ = false;  // whether the host showed controls at the last composing
  std::vector<Rect> damage_;    // where controls changed since the last composing
  Rect changed_;                // the pixels of the host's picture written since its last show
  bool drawingLost_ = true;     // the picture's drawing is to be put in anew (black before the first present)
  const Surface* lastPresented_ = nullptr;  // what the last present showed, while it lives
  const Surface* keptFrom_ = nullptr;       // the surface the window's drawing was last taken from
  Surface scaled_;           // a presented surface of another size, scaled to the window
  Surface copy_;             // what picture() returns
  std::unique_ptr<TextRenderer> text_;
  bool dirty_ = true;
};

}  // namespace plat
