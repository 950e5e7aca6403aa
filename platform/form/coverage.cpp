/*
 * Builds the covered area by cutting the rows at every rectangle's top and bottom, gathering for
 * each band the spans of the rectangles that cover it whole, and merging them; looking up a row
 * then scans the bands.
 */
#include "form/coverage.h"

#include <algorithm>

namespace plat {

Coverage::Coverage(const std::vector<Rect>& rects, int height) {
  // The rows where a rectangle starts or ends cut the picture into bands.
  std::vector<int> cuts = {0, height};
  for (const Rect& r : rects) {
    cuts.push_back(r.y);
    cuts.push_back(r.y + r.h);
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    Band band{cuts[i], cuts[i + 1], {}};
    // Bands above row 0 or below the height are skipped, so only the picture's rows are kept.
    if (band.y0 < 0 || band.y1 > height) continue;
    for (const Rect& r : rects)
      if (r.y <= band.y0 && r.y + r.h >= band.y1 && !r.empty()) band.spans.push_back({r.x, r.x + r.w});
    std::sort(band.spans.begin(), band.spans.end(), [](const Span& a, const Span& b) { return a.x0 < b.x0; });
    std::vector<Span> merged;
    for (const Span& s : band.spans) {
      // Touching spans merge too: [0, 4) and [4, 7) become [0, 7).
      if (!merged.empty() && s.x0 <= merged.back().x1)
        merged.back().x1 = std::max(merged.back().x1, s.x1);
      else
        merged.push_back(s);
    }
    band.spans = std::move(merged);
    bands_.push_back(std::move(band));
  }
}

std::span<const Span> Coverage::row(int y) const {
  for (const Band& b : bands_)
    if (y >= b.y0 && y < b.y1) return b.spans;
  return {};
}

}  // namespace plat
