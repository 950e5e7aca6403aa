// The game's window: its controls, the drawn picture under them, and the message pump.
// The window's picture is the presented drawing with the visible controls in front. It is kept
// in place, in the host's own picture: beside the controls that picture holds the drawing as
// last presented, and a present compares each row there with the new drawing and copies only
// the columns that differ. Under the controls stands the window's own black, and the controls
// are painted again only where a control changed. Where a control leaves, the window takes the
// drawing from the presented surface as it is then, as the drawing library repaints a window
// from its back buffer. The host is told the rectangle that holds every changed pixel, so that
// the display server takes only that.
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

class Window : public DrawTarget, public ControlSite {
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
  // Called for the window's close request; it ends the program.
  std::function<void()> onClose;
  // Handles a pending close request now, ahead of the other messages: the game asks at each of
  // its waits, so that a close never waits for a line to be confirmed or a scene to end.
  void handleClose();

  // Brings the window's picture up to date and shows it now, without waiting for a vertical
  // blank.
  void repaint() override;
  // Marks the place of control `c` as dirty; the picture is shown again at the next pump.
  void invalidate(const Control& c) override;

  int width() const { return width_; }
  int height() const { return height_; }
  Host& host() { return host_; }

  // DrawTarget. The drawing is always the window's size: another is refused.
  bool openDrawing(int w, int h, std::string& failedStep) override;
  void closeDrawing() override;
  void presentPicture(const Surface& picture) override;
  void drawingError(const std::string& title, const std::string& text) override;

 private:
  // Brings the host's picture up to date, with a newly presented drawing or for a repaint, and
  // has the host show it.
  void showPicture(bool present);
  // The steps of bringing the host's picture up to date; each returns what it changed there.
  // From the controls' coverage of the last painting to `now`.
  Rect moveCoverage(PixelRows out, const Surface* drawing, const Coverage& now);
  // A new drawing: beside the controls, in each row the columns that differ.
  Rect takeChanges(PixelRows out, const Surface& drawing, const Coverage& now);
  // The controls where they are dirty, over the window's black.
  Rect paintControls(PixelRows out);
  // Where the visible top-level controls stand, when the host shows controls.
  std::vector<Rect> coveredRects() const;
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
  Coverage covered_;        // where the controls stood when the host's picture was last painted
  Rect dirty_;              // where the controls are to be painted again
  bool whole_ = true;       // the host's picture is to be painted whole
  // What the last present showed, as it is now; none before the first present or after the
  // drawing closed, and the window is black there.
  const Surface* presented_ = nullptr;
  std::unique_ptr<TextRenderer> text_;
};

}  // namespace plat
