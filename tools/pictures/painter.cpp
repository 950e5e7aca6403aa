/*
 * Interprets picture commands one at a time onto a canvas. run wraps each command so that its
 * errors gain the command's file and line. runOne dispatches on the first word, reads and checks
 * values through Args, and adds the current origin to coordinates. The legend, origin, light and
 * wrap state carry from one command to the next and change only through the commands that set
 * them, so order matters: a legend must come before the grids and one-character colours that use
 * it. stamp draws a tile's commands with a fresh inner Painter that inherits the legend and the
 * chain of tiles being stamped.
 */
#include "painter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "art_error.h"
#include "text_mask.h"

namespace art {
namespace {

// Reads the words of one command with checks that name the command and the value at fault.
class Args {
 public:
  explicit Args(const Command& c) : c_(c) {}
  // Word 0 is the command name, so values are numbered from 1 and count() is the index of the last
  // one.
  size_t count() const { return c_.words.size() - 1; }
  // Any index from 0 to count() is valid; beyond that the error names the command rather than the
  // missing value.
  const std::string& word(size_t i) const {
    if (i > count()) throw ArtError("'" + c_.words[0] + "' needs more values");
    return c_.words[i];
  }
  // The whole word must parse: '3px' stops after one character and fails, and an empty word or one
  // that stod rejects also fails.
  double number(size_t i) const {
    const std::string& w = word(i);
    size_t used = 0;
    double value = 0;
    try {
      value = std::stod(w, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used != w.size() || w.empty()) throw ArtError("'" + w + "' is not a number");
    return value;
  }
  // Rounds half away from zero, so 2.5 gives 3 and -2.5 gives -3.
  int integer(size_t i) const { return int(std::lround(number(i))); }
  // Searches every value word, not a fixed position, so optional flags may appear in any order
  // after the required values.
  bool has(const std::string& flag) const {
    return std::find(c_.words.begin() + 1, c_.words.end(), flag) != c_.words.end();
  }
  // Reads X Y pairs from word `from` to the end, each shifted by the origin. For from = 2, count()
  // must be at least 7 and the number of remaining words even: words 2 to 7 give three points.
  std::vector<Point> points(size_t from, int ox, int oy) const {
    if (count() < from + 5 || (count() - from + 1) % 2 != 0)
      throw ArtError("'" + c_.words[0] + "' needs at least three X Y pairs");
    std::vector<Point> pts;
    for (size_t i = from; i + 1 <= count(); i += 2) pts.push_back({number(i) + ox, number(i + 1) + oy});
    return pts;
  }

 private:
  // Holds a reference, so an Args must not outlive the Command it reads.
  const Command& c_;
};

}  // namespace

Painter::Painter(const Palette& palette, const Script* tiles, std::string fontPath)
    : palette_(palette), tiles_(tiles), fontPath_(std::move(fontPath)) {}

void Painter::run(const std::vector<Command>& commands, Canvas& canvas) {
  for (const Command& command : commands) {
    try {
      runOne(command, canvas);
    } catch (const ArtError& e) {
      const std::string what = e.what();
      const std::string place = command.file + ":" + std::to_string(command.line) + ": ";
      // A message that already begins with this command's file, such as one from sourceError in
      // drawGrid, is rethrown as it is so the place is not added twice.
      if (what.rfind(command.file + ":", 0) == 0) throw;
      throw ArtError(place + what);
    }
  }
}

void Painter::runOne(const Command& command, Canvas& c) {
  const std::string& name = command.words[0];
  // Only these shapes repeat under wrap; fill, text, edge, relief, stamp and the rest draw once.
  static const std::set<std::string> kShapes = {"rect", "ellipse", "ball", "poly", "shadepoly", "line", "grid"};
  if (wrap_ && kShapes.count(name)) {
    // The shape again one canvas to each side, so that what leaves at one edge comes in at the other.
    const int x0 = originX_, y0 = originY_;
    // wrap_ is cleared during the nine recursive draws so that each draws plainly instead of
    // wrapping again. On a 32 x 32 canvas with origin 0,0 the shape is drawn at offsets -32, 0 and
    // 32 on each axis.
    wrap_ = false;
    for (int dy = -c.height; dy <= c.height; dy += c.height)
      for (int dx = -c.width; dx <= c.width; dx += c.width) {
        originX_ = x0 + dx, originY_ = y0 + dy;
        runOne(command, c);
      }
    originX_ = x0, originY_ = y0, wrap_ = true;
    return;
  }
  const Args a(command);
  const int ox = originX_, oy = originY_;
  // Resolves word i through the legend or the palette, so a bad colour is reported only when its
  // command runs.
  auto colour = [&](size_t i) { return colourOf(a.word(i)); };
  if (name == "fill") {
    fillRect(c, 0, 0, c.width, c.height, colour(1));
  } else if (name == "rect") {
    fillRect(c, a.integer(1) + ox, a.integer(2) + oy, a.integer(3), a.integer(4), colour(5));
  } else if (name == "frame") {
    frameRect(c, a.integer(1) + ox, a.integer(2) + oy, a.integer(3), a.integer(4), colour(5));
  } else if (name == "ellipse") {
    fillEllipse(c, a.number(1) + ox, a.number(2) + oy, a.number(3), a.number(4), colour(5));
  } else if (name == "ball") {
    const Ramp& ramp = palette_.ramp(a.word(5));
    // FROM and TO are used only when both are given; otherwise the ball spans the whole ramp, 0 to
    // size - 1. A lone FROM is ignored.
    const double from = a.count() >= 7 ? a.number(6) : 0, to = a.count() >= 7 ? a.number(7) : ramp.size() - 1;
    shadeBall(c, a.number(1) + ox, a.number(2) + oy, a.number(3), a.number(4), ramp, from, to, light_);
  } else if (name == "poly") {
    // poly's points start after its colour; shadepoly's points start after RAMP TOP BOTTOM.
    fillPolygon(c, a.points(2, ox, oy), colour(1));
  } else if (name == "shadepoly") {
    shadePolygon(c, a.points(4, ox, oy), palette_.ramp(a.word(1)), a.number(2), a.number(3));
  } else if (name == "line") {
    drawLine(c, a.integer(1) + ox, a.integer(2) + oy, a.integer(3) + ox, a.integer(4) + oy, colour(5),
             a.count() >= 6 ? a.integer(6) : 1);
  } else if (name == "gradient") {
    gradientRect(c, a.integer(1) + ox, a.integer(2) + oy, a.integer(3), a.integer(4), palette_.ramp(a.word(5)),
                 a.number(6), a.number(7), !a.has("horizontal"));
  } else if (name == "outline") {
    outline(c, colour(1), a.has("diagonal"));
  } else if (name == "copy") {
    copyRegion(c, a.integer(1) + ox, a.integer(2) + oy, a.integer(3), a.integer(4), a.integer(5) + ox,
               a.integer(6) + oy, a.has("flipx"), a.has("flipy"));
  } else if (name == "mirror") {
    // Copies the left half of the region onto the right half, reflected, and leaves the middle
    // column of an odd width as it is: with w = 5, columns 0 and 1 go to 4 and 3. Unless all four
    // of X Y W H are given, the whole canvas is used.
    const int x = a.count() >= 4 ? a.integer(1) + ox : 0, y = a.count() >= 4 ? a.integer(2) + oy : 0;
    const int w = a.count() >= 4 ? a.integer(3) : c.width, h = a.count() >= 4 ? a.integer(4) : c.height;
    for (int j = y; j < y + h; ++j)
      for (int i = 0; i < w / 2; ++i) c.set(x + w - 1 - i, j, c.at(x + i, j));
  } else if (name == "scatter") {
    scatter(c, a.integer(1) + ox, a.integer(2) + oy, a.integer(3), a.integer(4), colour(5), a.number(6),
            uint32_t(a.integer(7)), a.has("anywhere"));
  } else if (name == "recolour") {
    recolour(c, a.integer(1) + ox, a.integer(2) + oy, a.integer(3), a.integer(4), colour(5), colour(6));
  } else if (name == "legend") {
    if (a.count() == 0 || a.count() % 2 != 0) throw ArtError("legend needs CHAR COLOUR pairs");
    for (size_t i = 1; i <= a.count(); i += 2) {
      if (a.word(i).size() != 1) throw ArtError("legend key '" + a.word(i) + "' is not one character");
      // 'keep' stores -1: grids skip such keys, and colourOf refuses them as colours.
      legend_[a.word(i)[0]] = a.word(i + 1) == "keep" ? -1 : int(colour(i + 1));
    }
  } else if (name == "grid") {
    drawGrid(command, c);
  } else if (name == "origin") {
    // The new origin replaces the old one rather than adding to it.
    originX_ = a.integer(1), originY_ = a.integer(2);
  } else if (name == "light") {
    light_ = Point{a.number(1), a.number(2)};
  } else if (name == "stamp") {
    stamp(a.word(1), a.has("flipx"), c);
  } else if (name == "text") {
    drawText(command, c);
  } else if (name == "relief") {
    // relief RAMP FROM TO shared CX CY RX RY H ... own CX CY RX RY H ...
    std::vector<Bump> shared, own;
    std::vector<Bump>* into = nullptr;
    // After RAMP FROM TO, each 'shared' or 'own' keyword picks the list that the following bumps
    // join. Every bump takes five numbers, and its centre is shifted by the origin.
    for (size_t i = 4; i <= a.count();) {
      if (a.word(i) == "shared" || a.word(i) == "own") {
        into = a.word(i) == "shared" ? &shared : &own;
        ++i;
        continue;
      }
      // Bumps before either keyword, or a final bump with fewer than five numbers, are an error.
      if (!into || i + 4 > a.count()) throw ArtError("relief takes RAMP FROM TO, then shared and own bumps of CX CY RX RY HEIGHT");
      into->push_back({a.number(i) + ox, a.number(i + 1) + oy, a.number(i + 2), a.number(i + 3), a.number(i + 4)});
      i += 5;
    }
    shadeRelief(c, palette_.ramp(a.word(1)), a.number(2), a.number(3), shared, own, light_);
  } else if (name == "edge") {
    drawEdge(command, c);
  } else if (name == "wrap") {
    // Any word other than on or off is refused, so a mistyped word does not silently turn wrapping
    // off.
    if (a.word(1) != "on" && a.word(1) != "off") throw ArtError("wrap takes on or off");
    wrap_ = a.word(1) == "on";
  } else {
    throw ArtError("unknown command '" + name + "'");
  }
}

uint8_t Painter::colourOf(const std::string& word) const {
  // A one-character word is always a legend key, so a ramp whose name is one letter can't be named
  // here; longer words go to the palette.
  if (word.size() == 1) {
    auto found = legend_.find(word[0]);
    if (found == legend_.end() || found->second < 0)
      throw ArtError("'" + word + "' is not a colour of the legend");
    return uint8_t(found->second);
  }
  return palette_.colour(word);
}

void Painter::drawGrid(const Command& command, Canvas& c) {
  const Args a(command);
  const int x0 = a.integer(1) + originX_, y0 = a.integer(2) + originY_;
  const bool flipX = a.has("flipx");
  int scale = 1;
  // Looks for 'scale N' among the words from 3 on; the last one found wins.
  for (size_t i = 3; i < a.count(); ++i)
    if (a.word(i) == "scale") scale = a.integer(i + 1);
  // The scale must be between 1 and 16, so a zero or huge scale is an error rather than an empty
  // or oversized grid.
  if (scale < 1 || scale > 16) throw ArtError("grid scale must be 1 to 16");
  size_t widest = 0;
  // The widest row sets the mirror axis for flipx, so shorter rows flip as if padded on the right.
  // With widest 8 and scale 2, column 0 lands at x0 + 14.
  for (const std::string& row : command.rows) widest = std::max(widest, row.size());
  for (size_t j = 0; j < command.rows.size(); ++j) {
    const std::string& row = command.rows[j];
    for (size_t i = 0; i < row.size(); ++i) {
      const char key = row[i];
      // '.' and space leave the pixel as it is. A 'keep' key does the same, but it must be in the
      // legend.
      if (key == '.' || key == ' ') continue;
      auto found = legend_.find(key);
      if (found == legend_.end())
        throw sourceError(command.file, command.line + 1 + int(j),
                          std::string("grid character '") + key + "' is not in the legend");
      if (found->second < 0) continue;
      const int x = flipX ? x0 + scale * (int(widest) - 1 - int(i)) : x0 + scale * int(i);
      fillRect(c, x, y0 + scale * int(j), scale, scale, uint8_t(found->second));
    }
  }
}

void Painter::drawText(const Command& command, Canvas& c) {
  const Args a(command);
  // Word 3 is the size, word 4 the colour and word 5 the text; options start at word 6.
  const TextMask mask = renderText(fontPath_, a.integer(3), a.has("bold"), a.word(5));
  int x = a.integer(1) + originX_;
  const int y = a.integer(2) + originY_;
  if (a.has("center")) x -= mask.width / 2;
  if (a.has("right")) x -= mask.width;
  // Returns the option's index, or 0 when it is absent; options never sit at index 0, so 0 is
  // unambiguous.
  const auto option = [&](const std::string& key) -> size_t {
    for (size_t i = 6; i <= a.count(); ++i)
      if (a.word(i) == key) return i;
    return 0;
  };
  if (size_t at = option("outline")) {
    const uint8_t ink = colourOf(a.word(at + 1));
    // The outline ring is drawn first, covering every unset mask pixel that touches ink in any of
    // 8 directions, one pixel outside the mask included. The glyphs drawn afterwards cover it
    // wherever they overlap.
    for (int j = -1; j <= mask.height; ++j)
      for (int i = -1; i <= mask.width; ++i)
        if (!mask.at(i, j) && (mask.at(i - 1, j) || mask.at(i + 1, j) || mask.at(i, j - 1) || mask.at(i, j + 1) ||
                               mask.at(i - 1, j - 1) || mask.at(i + 1, j + 1) || mask.at(i + 1, j - 1) ||
                               mask.at(i - 1, j + 1)))
          c.set(x + i, y + j, ink);
  }
  const size_t rampAt = option("ramp");
  // Top and bottom are the first and last rows holding ink, so the ramp spans the glyphs rather
  // than the whole mask. With inked rows 2 to 9, t is 0 at row 2 and 1 at row 9. max(1, ...) keeps
  // a single inked row from dividing by zero.
  int top = mask.height, bottom = 0;
  for (int j = 0; j < mask.height; ++j)
    for (int i = 0; i < mask.width; ++i)
      if (mask.at(i, j)) top = std::min(top, j), bottom = std::max(bottom, j);
  // The flat colour is resolved even when a ramp is given, so it must still be valid.
  const uint8_t flat = colourOf(a.word(4));
  for (int j = 0; j < mask.height; ++j)
    for (int i = 0; i < mask.width; ++i) {
      if (!mask.at(i, j)) continue;
      uint8_t ink = flat;
      if (rampAt) {
        const double t = double(j - top) / std::max(1, bottom - top);
        const double from = a.number(rampAt + 2), to = a.number(rampAt + 3);
        ink = ditherShade(palette_.ramp(a.word(rampAt + 1)), from + (to - from) * t, x + i, y + j);
      }
      c.set(x + i, y + j, ink);
    }
}

void Painter::drawEdge(const Command& command, Canvas& c) {
  const Args a(command);
  const std::string& sides = a.word(1);
  if (sides.empty() || sides.find_first_not_of("nesw") != std::string::npos)
    throw ArtError("edge: sides '" + sides + "' are not letters of nesw");
  // One depth for every side, or one a side in the order of SIDES ("se 7,3").
  std::map<char, double> depthOf;
  {
    std::vector<std::string> parts;
    std::string part;
    // The appended comma flushes the last part: '7,3' gives two parts, and an empty word gives one
    // empty part, which then fails as a number.
    for (char ch : a.word(2) + ",") {
      if (ch != ',') {
        part += ch;
        continue;
      }
      parts.push_back(part);
      part.clear();
    }
    if (parts.size() != 1 && parts.size() != sides.size())
      throw ArtError("edge: give one depth, or one for each of the sides '" + sides + "'");
    for (size_t i = 0; i < sides.size(); ++i) {
      // Each part goes through a one-word copy of the command, so the number check and its message
      // are reused.
      Command one = command;
      one.words = {"edge", parts[parts.size() == 1 ? 0 : i]};
      depthOf[sides[i]] = Args(one).number(1);
    }
  }
  const uint8_t ink = colourOf(a.word(3));
  double wave = 0, jitter = 0, round = 0;
  int seed = 0;
  // Options come as KEY VALUE pairs; a trailing key without a value is not read.
  for (size_t i = 4; i + 1 <= a.count(); i += 2) {
    const std::string& key = a.word(i);
    if (key == "wave") wave = a.number(i + 1);
    else if (key == "jitter") jitter = a.number(i + 1);
    else if (key == "seed") seed = a.integer(i + 1);
    else if (key == "round") round = a.number(i + 1);
    else throw ArtError("edge: unknown option '" + key + "'");
  }
  // The band's depth at place t along a side: one wave and its double repeating every 32 pixels,
  // and a step of -1, 0 or +1 from a hash, all fixed by the side and the seed.
  const double kTurn = 6.283185307179586 / 32.0;
  auto depthAt = [&](char side, int t) {
    // The seed and the side fix two phases from 0 to 31, and t & 31 picks the step, so the depth
    // along a side repeats every 32 pixels. Sides n and s take x as t; sides w and e take y.
    const uint32_t s = uint32_t(seed) * 7919u + uint32_t(side) * 104729u;
    const double phase1 = double(s % 32), phase2 = double((s / 32) % 32);
    uint32_t h = s ^ (uint32_t(t & 31) * 2654435761u);
    h ^= h >> 13, h *= 0x5bd1e995u, h ^= h >> 15;
    const double step = double(int(h % 3) - 1);
    return depthOf[side] + wave * (0.6 * std::sin(kTurn * (t + phase1)) + 0.4 * std::sin(2 * kTurn * (t + phase2))) +
           jitter * step;
  };
  auto has = [&](char side) { return sides.find(side) != std::string::npos; };
  const int w = c.width, h = c.height;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // A pixel is in the band when its distance from a listed side, counting 0 at that side, is
      // below the depth there. A depth of 3 on n with no wave or jitter covers rows 0 to 2.
      bool inBand = (has('n') && y < depthAt('n', x)) || (has('s') && h - 1 - y < depthAt('s', x)) ||
                    (has('w') && x < depthAt('w', y)) || (has('e') && w - 1 - x < depthAt('e', y));
      if (!inBand && round > 0) {
        // Where two listed sides meet, the band's inner border turns round the corner.
        for (const char* corner : {"nw", "ne", "sw", "se"}) {
          if (!has(corner[0]) || !has(corner[1])) continue;
          const bool east = corner[1] == 'e', south = corner[0] == 's';
          // Each corner samples both depths at its own end of the sides and places the circle
          // centre `round` pixels inside both bands. Pixels on the corner's side of that centre
          // but farther than `round` from it join the band, which rounds the band's inner angle.
          const double dy = depthAt(corner[0], east ? w - 1 : 0), dx = depthAt(corner[1], south ? h - 1 : 0);
          const double cx = east ? w - dx - round : dx + round, cy = south ? h - dy - round : dy + round;
          const double px = x + 0.5, py = y + 0.5;
          if ((east ? px > cx : px < cx) && (south ? py > cy : py < cy) &&
              (px - cx) * (px - cx) + (py - cy) * (py - cy) > round * round)
            inBand = true;
        }
      }
      if (inBand) c.set(x, y, ink);
    }
}

void Painter::stamp(const std::string& tile, bool flipX, Canvas& c) {
  const Section* section = tiles_ ? tiles_->find(tile) : nullptr;
  // A missing script, an unknown tile and a section with an empty name all give the same error.
  if (!section || section->name.empty()) throw ArtError("stamp: no tile named '" + tile + "'");
  // stamping_ holds the tiles currently being drawn up the chain of stamps, so reaching one again
  // is a cycle.
  if (stamping_.count(section->name)) throw ArtError("stamp: tile '" + tile + "' stamps itself");
  stamping_.insert(section->name);
  // The tile draws on its own 32 x 32 canvas with a fresh origin, light and wrap but the caller's
  // legend. Only its non-zero pixels are then copied at the caller's origin, so index 0 stays
  // transparent.
  Canvas piece(32, 32);
  Painter inner(palette_, tiles_, fontPath_);
  inner.legend_ = legend_;
  inner.stamping_ = stamping_;
  inner.run(section->commands, piece);
  // Removed once drawn, so the same tile may be stamped again later or alongside.
  stamping_.erase(section->name);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // With flipX the tile's columns are read right to left.
      const uint8_t p = piece.at(flipX ? 31 - x : x, y);
      if (p) c.set(originX_ + x, originY_ + y, p);
    }
}

}  // namespace art
