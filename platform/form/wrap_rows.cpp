#include "form/wrap_rows.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "form/line_breaks.h"

namespace plat {
namespace {

// The end of text[begin, end) without the spaces (plain or ideographic) at its end, which
// neither show nor count against a row's width.
size_t endWithoutSpaces(std::string_view text, size_t begin, size_t end) {
  constexpr std::string_view kIdeographicSpace = "\u3000";
  for (;;) {
    if (end > begin && text[end - 1] == ' ') {
      --end;
    } else if (end - begin >= kIdeographicSpace.size() &&
               text.substr(end - kIdeographicSpace.size(), kIdeographicSpace.size()) == kIdeographicSpace) {
      end -= kIdeographicSpace.size();
    } else {
      return end;
    }
  }
}

// Appends the rows of one line without line ends.
void wrapLine(std::string_view line, int width, const RowMeasure& measure, std::vector<std::string>& rows) {
  if (line.empty()) {
    rows.emplace_back();
    return;
  }
  auto fits = [&](size_t from, size_t to) {
    return measure(line.substr(from, endWithoutSpaces(line, from, to) - from)) <= width;
  };
  // The furthest of the ends after `from` whose row fits; 0 when not even the first does.
  auto furthest = [&](const std::vector<size_t>& ends, size_t from) {
    size_t best = 0;
    for (auto e = std::upper_bound(ends.begin(), ends.end(), from); e != ends.end() && fits(from, *e); ++e) best = *e;
    return best;
  };
  const std::vector<size_t> breaks = LineBreakOpportunities(line);
  for (size_t start = 0; start < line.size();) {
    size_t end = furthest(breaks, start);
    if (end == 0) {
      // Not even the text up to the next break fits: as many whole characters as fit, and at
      // least one, the way a text box breaks a word too long for its row.
      const std::vector<size_t> chars = CharacterBoundaries(line);
      end = furthest(chars, start);
      if (end == 0) end = *std::upper_bound(chars.begin(), chars.end(), start);
    }
    // Spaces where a row breaks are dropped; the text's last row is kept whole.
    const size_t rowEnd = end == line.size() ? end : endWithoutSpaces(line, start, end);
    rows.emplace_back(line.substr(start, rowEnd - start));
    start = end;
  }
}

}  // namespace

std::vector<std::string> WrapRows(std::string_view utf8, int width, const RowMeasure& measure) {
  std::string text;
  for (char c : utf8)
    if (c != '\r') text += c;
  std::vector<std::string> rows;
  for (size_t lineStart = 0;;) {
    const size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
    wrapLine(std::string_view(text).substr(lineStart, lineEnd - lineStart), width, measure, rows);
    if (lineEnd == text.size()) return rows;
    lineStart = lineEnd + 1;
  }
}

int DisplayColumns(std::string_view utf8) {
  int columns = 0;
  for (int32_t i = 0; i < int32_t(utf8.size());) {
    UChar32 c;
    U8_NEXT(utf8.data(), i, int32_t(utf8.size()), c);
    const int width = c < 0 ? U_EA_NEUTRAL : u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
    columns += (width == U_EA_WIDE || width == U_EA_FULLWIDTH) ? 2 : 1;
  }
  return columns;
}

}  // namespace plat
