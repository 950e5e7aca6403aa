// The part of the window's picture that the controls stand over: a union of rectangles, kept
// as bands of rows that share the same covered spans, so that a whole picture can be split
// into covered and uncovered runs of pixels with a few moves per row.
#pragma once
#include <span>
#include <vector>

#include "draw/surface.h"

namespace plat {

class Coverage {
 public:
  // The union of `rects`, each already inside the width x height picture.
  Coverage(const std::vector<Rect>& rects, int height);

  // Rows y0 to y1 - 1, which share their covered spans (left to right, apart from each other).
  struct Band {
    int y0, y1;
    std::vector<Span> spans;
    bool operator==(const Band&) const = default;
  };

  // The covered spans of row y.
  std::span<const Span> row(int y) const;
  // Every row of the picture, band by band from the top.
  const std::vector<Band>& bands() const { return bands_; }
  bool operator==(const Coverage&) const = default;

 private:
  std::vector<Band> bands_;  // top to bottom, every row of the picture in one band
};

// Calls `each(x0, x1)` for every run of columns in [from, to) that no span of `spans` holds.
template <class F>
void forEachGap(std::span<const Span> spans, int from, int to, F&& each) {
  int x = from;
  for (const Span& s : spans) {
    if (s.x1 <= x) continue;
    if (s.x0 >= to) break;
    if (s.x0 > x) each(x, s.x0);
    x = s.x1;
  }
  if (x < to) each(x, to);
}

// Calls `each(x0, x1)` for every run of columns in [from, to) that `spans` holds.
template <class F>
void forEachCovered(std::span<const Span> spans, int from, int to, F&& each) {
  for (const Span& s : spans) {
    const int x0 = s.x0 > from ? s.x0 : from, x1 = s.x1 < to ? s.x1 : to;
    if (x0 < x1) each(x0, x1);
  }
}

// Calls `each(x0, x1)` for every run of columns that `a` holds and `b` does not.
template <class F>
void forEachDifference(std::span<const Span> a, std::span<const Span> b, F&& each) {
  for (const Span& s : a) forEachGap(b, s.x0, s.x1, each);
}

}  // namespace plat
