// Whether the battle's lines that message line 1 shows while line 2 may stand over its second
// row fit one row: each enemy's special attack line, and the lines that begin with an enemy's
// name. They are broken into rows by the game's own text renderer, with the game's font.
#pragma once
#include <string>
#include <vector>

#include "built_world.h"
#include "form/text_renderer.h"

namespace worldcheck {

struct BattleLine {
  std::string source;  // where it comes from: "enem9.dat, value 7 (the special attack line)"
  std::string text;    // the line as the game shows it
  int width = 0;       // in pixels
  int rows = 0;        // how many rows message line 1 breaks it into
};

// The width in pixels at which message line 1 breaks its text into rows.
int MessageLine1WrapWidth();
// Every such line of every enemy kind, measured.
std::vector<BattleLine> MeasureBattleLines(const BuiltWorld& w, plat::TextRenderer& text);
// A problem for each line of more than one row.
Problems CheckBattleLines(const std::vector<BattleLine>& lines);

}  // namespace worldcheck
