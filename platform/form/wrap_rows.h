// Breaking a text into rows no wider than a width, in whatever unit a measure gives: pixels of a
// font for the window's text boxes, columns for the system's message boxes.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The width of a row of text, in the unit of the width it must fit.
using RowMeasure = std::function<int(std::string_view)>;

// The rows of the UTF-8 text, each no wider than `width` where it can be: explicit line ends
// break (carriage returns are dropped), and otherwise a row ends at the last place the Japanese
// rules allow a break (see line_breaks.h) before it grows too wide. A run with no such place
// that is too wide for a row is broken between the characters that still fit, at least one.
// Spaces where a row breaks are dropped.
std::vector<std::string> WrapRows(std::string_view text, int width, const RowMeasure& measure);

// The width of a text in the columns of a fixed-width font: two for a wide (East Asian)
// character, one for any other.
int DisplayColumns(std::string_view utf8);

}  // namespace plat
