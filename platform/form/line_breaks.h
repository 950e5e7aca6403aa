// Where a text may be broken into rows, by ICU's line break iterator with the strict Japanese
// rules: no row begins with a closing bracket, a punctuation mark, a small kana or the
// prolonged sound mark, and none ends with an opening bracket; a Latin word stays whole.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The byte offsets of the UTF-8 text at which a new row may begin, ascending; the text's end
// is the last. Throws std::runtime_error when ICU cannot break lines.
std::vector<size_t> LineBreakOpportunities(std::string_view utf8);

// The byte offsets between the text's whole characters (a letter with its combining marks is
// one), ascending; the text's end is the last.
std::vector<size_t> CharacterBoundaries(std::string_view utf8);

// The library and version whose rules break the rows, such as "ICU 72.1".
std::string LineBreakRulesVersion();

}  // namespace plat
