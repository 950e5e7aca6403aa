// Runs picture commands on a canvas. The commands, one a line:
//   fill C | rect X Y W H C | frame X Y W H C | ellipse CX CY RX RY C
//   ball CX CY RX RY RAMP [FROM TO] | poly C X Y X Y ... | shadepoly RAMP TOP BOTTOM X Y ...
//   line X0 Y0 X1 Y1 C [WIDTH] | gradient X Y W H RAMP FROM TO [horizontal]
//   outline C [diagonal] | copy SX SY W H DX DY [flipx] [flipy] | mirror [X Y W H]
//   scatter X Y W H C DENSITY SEED [anywhere] | recolour X Y W H FROM TO
//   legend CHAR C ... | grid X Y [flipx] [scale N] — rows — end | origin X Y | light X Y
//   stamp TILE [flipx] | text X Y SIZE C "TEXT" [bold] [center|right] [outline C] [ramp R FROM TO]
//   edge SIDES DEPTH C [wave A] [jitter J] [seed S] [round R] | wrap on|off
//   relief RAMP FROM TO shared CX CY RX RY HEIGHT ... own CX CY RX RY HEIGHT ...
// `edge` paints a ragged band along the listed sides (letters of "nesw") whose depth wanders
// around DEPTH by a wave repeating every 32 pixels, so that neighbouring tiles' bands join;
// `wrap on` draws every following shape also shifted by the canvas size, for seamless tiles.
// `relief` shades the canvas as hills of the given centres, radii and heights, lit as balls are:
// shared hills join across the borders, a tile's own hills fade out before them.
// C is a colour ("ramp.shade", "ramp", "clear", or one character of the legend); in grids
// '.' leaves a pixel as it is.
#pragma once
#include <map>
#include <set>
#include <string>

#include "canvas.h"
#include "draw.h"
#include "palette.h"
#include "script.h"

namespace art {

class Painter {
 public:
  // `tiles` holds the sections that `stamp` can draw; `fontPath` serves `text`.
  Painter(const Palette& palette, const Script* tiles, std::string fontPath);

  // Runs the commands onto the canvas; errors name the source file and line.
  void run(const std::vector<Command>& commands, Canvas& canvas);

 private:
  void runOne(const Command& command, Canvas& canvas);
  void drawGrid(const Command& command, Canvas& canvas);
  void drawText(const Command& command, Canvas& canvas);
  void stamp(const std::string& tile, bool flipX, Canvas& canvas);
  void drawEdge(const Command& command, Canvas& canvas);
  uint8_t colourOf(const std::string& word) const;

  const Palette& palette_;
  const Script* tiles_;
  std::string fontPath_;
  std::map<char, int> legend_;  // char -> palette index, -1 = leave as is
  int originX_ = 0, originY_ = 0;
  bool wrap_ = false;
  Point light_{-0.45, -0.55};
  std::set<std::string> stamping_;
};

}  // namespace art
