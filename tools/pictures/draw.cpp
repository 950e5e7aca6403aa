/*
 * Pixel-art drawing on a Canvas of palette indices. Shapes fill in flat colours, while the shading
 * functions work out a continuous level for each pixel and turn it into a ramp index through 4 x 4
 * ordered dithering in ditherShade. shadeBall and shadeRelief light a surface from a direction
 * whose z part is derived from the light's x and y. Writes outside the canvas are dropped, so
 * shapes may overlap its borders. outline and copyRegion read from a copy taken first.
 */
#include "draw.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Holds the thresholds 0..15, each used once per 4 x 4 block. A fraction of 0.5 therefore raises 8
// of the 16 pixels to the higher shade.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Walks the pixel rows of a polygon and calls fill(x, y) for every pixel centre inside.
template <typename Fill>
void scanPolygon(const std::vector<Point>& points, Fill fill) {
  // Fewer than three points enclose no area.
  if (points.size() < 3) return;
  double top = points[0].y, bottom = points[0].y;
  for (const Point& p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  std::vector<double> crossings;
  for (int y = int(std::floor(top)); y <= int(std::ceil(bottom)); ++y) {
    const double cy = y + 0.5;
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % points.size()];
      // Rows are sampled at pixel centres. The test counts an edge ending exactly on cy once and
      // skips horizontal edges, so the division never has b.y == a.y.
      if ((a.y <= cy) != (b.y <= cy)) crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    // Sorted crossings taken in pairs bound the spans inside the polygon, which is the even-odd
    // rule.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Fills every pixel whose centre lies between the pair of crossings. With crossings 2.3 and
      // 5.0, the start is ceil(1.8) = 2 and the centres 2.5, 3.5 and 4.5 fill x = 2, 3 and 4.
      for (int x = int(std::ceil(crossings[i] - 0.5)); x + 0.5 < crossings[i + 1]; ++x) fill(x, y);
    }
  }
}

}  // namespace

// level is clamped to 0..ramp size - 1. With 4 entries and level 1.3, low is 1 and the fraction
// 0.3 beats the thresholds for Bayer values 0..4, so 5 of each 16 pixels take ramp[2].
uint8_t ditherShade(const Ramp& ramp, double level, int x, int y) {
  const double top = double(ramp.size() - 1);
  level = std::clamp(level, 0.0, top);
  const int low = int(std::floor(level));
  const double fraction = level - low;
  const double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16.0;
  // The low < top check keeps the top level from reading past the end of the ramp.
  const int shade = (fraction > threshold && low < int(top)) ? low + 1 : low;
  return ramp[size_t(shade)];
}

void fillRect(Canvas& c, int x, int y, int w, int h, uint8_t colour) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) c.set(i, j, colour);
}

void frameRect(Canvas& c, int x, int y, int w, int h, uint8_t colour) {
  fillRect(c, x, y, w, 1, colour);
  fillRect(c, x, y + h - 1, w, 1, colour);
  fillRect(c, x, y, 1, h, colour);
  fillRect(c, x + w - 1, y, 1, h, colour);
}

void fillEllipse(Canvas& c, double cx, double cy, double rx, double ry, uint8_t colour) {
  for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
    for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
      // Each pixel centre is tested against the ellipse equation after scaling by the radii.
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) c.set(x, y, colour);
    }
}

void shadeBall(Canvas& c, double cx, double cy, double rx, double ry, const Ramp& ramp, double from,
               double to, Point light) {
  // light holds the x and y of a unit direction, and lz completes it; lz is 0 when x² + y² exceeds
  // 1.
  const double lz = std::sqrt(std::max(0.0, 1.0 - light.x * light.x - light.y * light.y));
  for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
    for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
      const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
      const double d2 = nx * nx + ny * ny;
      if (d2 > 1.0) continue;
      const double nz = std::sqrt(1.0 - d2);
      // (nx, ny, nz) is the unit sphere's normal. lit is its cosine with the light, clamped so
      // faces turned away take `from`.
      const double lit = std::clamp(nx * light.x + ny * light.y + nz * lz, 0.0, 1.0);
      c.set(x, y, ditherShade(ramp, from + (to - from) * lit, x, y));
    }
}

void fillPolygon(Canvas& c, const std::vector<Point>& points, uint8_t colour) {
  scanPolygon(points, [&](int x, int y) { c.set(x, y, colour); });
}

void shadePolygon(Canvas& c, const std::vector<Point>& points, const Ramp& ramp, double top,
                  double bottom) {
  double minY = points.empty() ? 0 : points[0].y, maxY = minY;
  for (const Point& p : points) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  // top applies at the polygon's highest y and bottom at its lowest. A span of at least 1 keeps a
  // flat polygon from dividing by zero.
  const double span = std::max(1.0, maxY - minY);
  scanPolygon(points, [&](int x, int y) {
    const double t = std::clamp((y + 0.5 - minY) / span, 0.0, 1.0);
    c.set(x, y, ditherShade(ramp, top + (bottom - top) * t, x, y));
  });
}

// This is Bresenham's line with a single error term for both axes. Each step stamps a width x
// width square: width 3 gives lead 1 and covers x - 1..x + 1, while width 4 covers x - 1..x + 2.
void drawLine(Canvas& c, int x0, int y0, int x1, int y1, uint8_t colour, int width) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  const int lead = (width - 1) / 2;
  int err = dx + dy;
  for (;;) {
    fillRect(c, x0 - lead, y0 - lead, width, width, colour);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void gradientRect(Canvas& c, int x, int y, int w, int h, const Ramp& ramp, double from, double to,
                  bool vertical) {
  // Dividing by the length minus 1 gives the first pixel exactly `from` and the last exactly `to`;
  // the floor of 1 covers a length of 1.
  const double span = std::max(1, (vertical ? h : w) - 1);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const double t = (vertical ? j : i) / span;
      c.set(x + i, y + j, ditherShade(ramp, from + (to - from) * t, x + i, y + j));
    }
}

void shadeRelief(Canvas& c, const Ramp& ramp, double from, double to, const std::vector<Bump>& shared,
                 const std::vector<Bump>& own, Point light) {
  const double lz = std::sqrt(std::max(0.0, 1.0 - light.x * light.x - light.y * light.y));
  const double kPi = 3.141592653589793;
  // Adds one Gaussian bump's height and its exact partial derivatives, since d/dx of exp(-dx² -
  // dy²) is -2 dx / rx times the bump.
  auto add = [](const Bump& b, double x, double y, double& h, double& hx, double& hy) {
    const double dx = (x - b.cx) / b.rx, dy = (y - b.cy) / b.ry;
    const double e = b.height * std::exp(-dx * dx - dy * dy);
    h += e, hx += -2 * dx / b.rx * e, hy += -2 * dy / b.ry * e;
  };
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      double h = 0, hx = 0, hy = 0;
      for (const Bump& b : shared)
        for (int oy = -1; oy <= 1; ++oy)
          for (int ox = -1; ox <= 1; ++ox) add(Bump{b.cx + ox * c.width, b.cy + oy * c.height, b.rx, b.ry, b.height}, px, py, h, hx, hy);
      // The own bumps under a window of sin^2 across and down: zero, and flat, at every border.
      double f = 0, fx = 0, fy = 0;
      for (const Bump& b : own) add(b, px, py, f, fx, fy);
      const double sx = std::sin(kPi * px / c.width), sy = std::sin(kPi * py / c.height);
      const double cx = std::cos(kPi * px / c.width), cy = std::cos(kPi * py / c.height);
      const double w = sx * sx * sy * sy;
      const double wx = 2 * sx * cx * kPi / c.width * sy * sy, wy = 2 * sy * cy * kPi / c.height * sx * sx;
      // This is the product rule for f * w, so the own bumps fade to flat at the borders without
      // breaking the seamless tiling.
      hx += fx * w + f * wx, hy += fy * w + f * wy;
      const double norm = std::sqrt(hx * hx + hy * hy + 1.0);
      // The surface's normal (-hx, -hy, 1) against the light's direction (light.x, light.y, lz).
      const double lit = std::clamp((-hx * light.x - hy * light.y + lz) / norm, 0.0, 1.0);
      c.set(x, y, ditherShade(ramp, from + (to - from) * lit, x, y));
    }
}

void outline(Canvas& c, uint8_t colour, bool diagonals) {
  // Reading from the copy keeps newly set outline pixels from spreading the outline further. at()
  // returns 0 outside, so pixels beyond the border count as empty.
  const Canvas before = c;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      if (before.at(x, y) != 0) continue;
      bool touches = before.at(x - 1, y) || before.at(x + 1, y) || before.at(x, y - 1) || before.at(x, y + 1);
      if (diagonals)
        touches = touches || before.at(x - 1, y - 1) || before.at(x + 1, y - 1) || before.at(x - 1, y + 1) ||
                  before.at(x + 1, y + 1);
      if (touches) c.set(x, y, colour);
    }
}

void copyRegion(Canvas& c, int sx, int sy, int w, int h, int dx, int dy, bool flipX, bool flipY) {
  // The copy lets overlapping source and target regions read the original pixels. Index 0 is never
  // written, so transparency shows through.
  const Canvas source = c;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const uint8_t p = source.at(sx + (flipX ? w - 1 - i : i), sy + (flipY ? h - 1 - j : j));
      if (p != 0) c.set(dx + i, dy + j, p);
    }
}

void scatter(Canvas& c, int x, int y, int w, int h, uint8_t colour, double density, uint32_t seed,
             bool anywhere) {
  // A xorshift generator whose starting state comes only from the seed, so the same seed and
  // rectangle always give the same pattern.
  uint32_t state = seed * 2654435761u + 12345u;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      // The state advances once for every pixel in the rectangle, painted or not.
      state ^= state << 13, state ^= state >> 17, state ^= state << 5;
      // density is a probability from 0 to 1 in steps of 1/10000. Unless anywhere is set, only
      // pixels that are already non-transparent are painted.
      if ((state % 10000) / 10000.0 < density && (anywhere || c.at(i, j) != 0)) c.set(i, j, colour);
    }
}

void recolour(Canvas& c, int x, int y, int w, int h, uint8_t from, uint8_t to) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (c.inside(i, j) && c.at(i, j) == from) c.set(i, j, to);
}

}  // namespace art
