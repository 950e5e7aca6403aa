// The game's window: its controls, the drawn picture under them, and the message pump.
// Every time the window's picture changes it is composed anew: the last presented drawing
// with the visible controls in front.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "draw/vbddraw.h"
#include "form/control.h"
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

  // Composes the window's picture and shows it now, without waiting for a vertical blank.
  void repaint();
  // Marks the picture as changed (a control changed); it is shown at the next pump.
  void invalidate() { dirty_ = true; }

  // The picture as last composed (the drawing with the controls in front).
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
  void compose();
  void drawControl(const Control& c, int parentX, int parentY, int clipX, int clipY, int clipW, int clipH);
  TextRenderer& text();

  Host& host_;
  int width_, height_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> topLevel_;
  std::vector<Control*> buttons_;  // in the order they were added, the tab order
  PushButtons pushButtons_{buttons_};
  Surface drawing_;   // the last presented picture (black before the first)
  Surface composed_;  // drawing_ with the controls
  std::unique_ptr<TextRenderer> text_;
  bool dirty_ = true;
};

}  // namespace plat
