/*
 * Keeps a control's visibility, enabled state and text, asking its site to repaint its place only
 * on a real change; being shown and its window place both follow the chain of parents.
 */
#include "form/control.h"

namespace plat {

Control::Control(ControlSite& site, Control* parent, ControlSpec spec)
    : site_(site), parent_(parent), spec_(std::move(spec)) {}

void Control::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  site_.invalidate(*this);
}

void Control::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  site_.invalidate(*this);
}

void Control::setText(std::string text) {
  if (spec_.text == text) return;
  spec_.text = std::move(text);
  site_.invalidate(*this);
}

void Control::Refresh() { site_.repaint(); }

bool Control::shown() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

// A control at x 5 inside a parent at x 20 stands at window x 25.
int Control::windowX() const { return spec_.x + (parent_ ? parent_->windowX() : 0); }
int Control::windowY() const { return spec_.y + (parent_ ? parent_->windowY() : 0); }

}  // namespace plat
