// Drawing primitives over a Canvas: crisp, no anti-aliasing; shading is ordered dithering
// between the shades of a ramp.
#pragma once
#include <cstdint>
#include <vector>

#include "canvas.h"
#include "palette.h"

namespace art {

struct Point {
  double x = 0, y = 0;
};

// The shade of a ramp at a continuous level (0 = darkest), dithered by a 4 x 4 Bayer matrix.
uint8_t ditherShade(const Ramp& ramp, double level, int x, int y);

// Fills the rectangle (x, y, w, h).
void fillRect(Canvas& c, int x, int y, int w, int h, uint8_t colour);
// Draws the one-pixel border of the rectangle (x, y, w, h).
void frameRect(Canvas& c, int x, int y, int w, int h, uint8_t colour);
// Fills the ellipse of centre (cx, cy) and radii (rx, ry); half-pixel centres are allowed.
void fillEllipse(Canvas& c, double cx, double cy, double rx, double ry, uint8_t colour);
// Shades an ellipse as a ball lit from the upper left, using shades from..to of the ramp.
void shadeBall(Canvas& c, double cx, double cy, double rx, double ry, const Ramp& ramp, double from,
               double to, Point light);
// Fills a polygon (even-odd rule, pixel centres).
void fillPolygon(Canvas& c, const std::vector<Point>& points, uint8_t colour);
// Fills a polygon with a vertical dithered gradient from shade `top` to shade `bottom`.
void shadePolygon(Canvas& c, const std::vector<Point>& points, const Ramp& ramp, double top,
                  double bottom);
// Draws a line with a square pen of the given width.
void drawLine(Canvas& c, int x0, int y0, int x1, int y1, uint8_t colour, int width);
// A hill of a relief: centre, radii and height of a Gaussian bump.
struct Bump {
  double cx = 0, cy = 0, rx = 1, ry = 1, height = 0;
};
// Shades the whole canvas as the relief of the summed bumps lit from `light`: a slope facing
// the light takes shades towards `to`, one facing away towards `from`. The shared bumps are also
// summed one canvas to each side, so that they join across the borders; the canvas's own bumps
// fade out towards its borders, so that any two canvases with the same shared bumps join.
void shadeRelief(Canvas& c, const Ramp& ramp, double from, double to, const std::vector<Bump>& shared,
                 const std::vector<Bump>& own, Point light);
// Fills a rectangle with a dithered gradient between two shades (vertical or horizontal).
void gradientRect(Canvas& c, int x, int y, int w, int h, const Ramp& ramp, double from, double to,
                  bool vertical);
// Paints every transparent pixel that touches a drawn one (4 neighbours, or 8 with diagonals).
void outline(Canvas& c, uint8_t colour, bool diagonals);
// Copies a region, skipping transparent pixels, optionally mirrored.
void copyRegion(Canvas& c, int sx, int sy, int w, int h, int dx, int dy, bool flipX, bool flipY);
// Scatters single pixels of a colour over drawn (or, with `anywhere`, all) pixels of a region.
void scatter(Canvas& c, int x, int y, int w, int h, uint8_t colour, double density, uint32_t seed,
             bool anywhere);
// Replaces one colour with another inside a region.
void recolour(Canvas& c, int x, int y, int w, int h, uint8_t from, uint8_t to);

}  // namespace art
