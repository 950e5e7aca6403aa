// A control of the window: a button, an image, a picture window, a label or a text box,
// placed relative to its parent. The game shows, hides and writes controls; a change becomes
// visible at the next repaint, present or message pump.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "draw/surface.h"
#include "form/text_renderer.h"

namespace plat {

class Control;
class Window;

// What a control needs of the window it stands in: its place painted again, later or now.
class ControlSite {
 public:
  virtual ~ControlSite() = default;
  // Marks the place of control `c` as to be painted again at the next pump.
  virtual void invalidate(const Control& c) = 0;
  // Brings the window's picture up to date and shows it now.
  virtual void repaint() = 0;
};

enum class ControlKind { Button, Image, PictureWindow, Label, TextBox };
enum class Align { Left, Right, Center };

struct ControlSpec {
  ControlKind kind = ControlKind::Label;
  std::string name;  // the control's name, e.g. "Ap"
  int index = 0;     // its index in a control array
  int x = 0, y = 0, width = 0, height = 0;
  std::string text;
  FontSpec font;
  uint32_t foreground = 0xFFFFFF;
  uint32_t background = 0x000000;
  bool transparent = false;  // labels: no background of their own
  Align align = Align::Left;
  bool multiline = false;
  const Surface* picture = nullptr;  // images and picture windows
};

// A text box's text stands one pixel in from its left edge.
constexpr int kTextBoxMargin = 1;
// The width a multi-line text box breaks its text into rows at: its own width less the margin
// on each side.
constexpr int TextBoxWrapWidth(int boxWidth) { return boxWidth - 2 * kTextBoxMargin; }

class Control {
 public:
  Control(ControlSite& site, Control* parent, ControlSpec spec);

  bool visible() const { return visible_; }
  bool enabled() const { return enabled_; }
  const std::string& text() const { return spec_.text; }
  const ControlSpec& spec() const { return spec_; }
  Control* parent() const { return parent_; }
  const std::vector<Control*>& children() const { return children_; }

  // Shows or hides the control (its children go with it).
  void setVisible(bool visible);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  // Enables or disables it (a disabled button is greyed and takes no clicks).
  void setEnabled(bool enabled);
  // Writes its text.
  void setText(std::string text);
  // Repaints it now, so the change shows without waiting for a message pump.
  void Refresh();

  // Whether it and every parent are visible.
  bool shown() const;
  // Its place in the window's client area.
  int windowX() const;
  int windowY() const;

 private:
  friend class Window;  // it links the children in
  ControlSite& site_;
  Control* parent_;
  std::vector<Control*> children_;
  ControlSpec spec_;
  bool visible_ = true;
  bool enabled_ = true;
};

}  // namespace plat
