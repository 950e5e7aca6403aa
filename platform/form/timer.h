// A periodic timer of the window: armed or not; arming it starts its interval anew.
#pragma once
#include "host/host.h"

namespace plat {

class Timer {
 public:
  Timer(Host& host, double interval) : host_(host), interval_(interval) {}

  // Arms or disarms the timer; arming (again) makes the first tick due one interval from now.
  void setEnabled(bool on) {
    if (on && !armed_) {
      due_ = host_.now() + interval_;
      ++generation_;
    }
    armed_ = on;
  }
  bool Enabled() const { return armed_; }
  // Counts the armings, so a caller can tell whether a tick re-armed its own timer.
  int generation() const { return generation_; }
  // When the next tick is due.
  double due() const { return due_; }
  // A tick that started at `start` has returned: the next one is due an interval after its
  // start, or at once when that has passed (late ticks are not caught up).
  void ticked(double start) {
    const double next = start + interval_;
    const double t = host_.now();
    due_ = next > t ? next : t;
  }

 private:
  Host& host_;
  double interval_;
  bool armed_ = false;
  double due_ = 0;
  int generation_ = 0;
};

}  // namespace plat
