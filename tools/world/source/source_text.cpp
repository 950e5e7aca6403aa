/*
 * Text helpers shared by the source parsers: splitting text into numbered lines with '#' comments
 * cut, splitting a line into fields or words, and strict whole-number parsing. Line numbers count
 * physical lines from 1, so every error message points into the source file.
 */
#include <charconv>

#include "world_source.h"

namespace worldsrc {
namespace {

std::string trim(const std::string& s) {
  // CR is trimmed too, so files with CRLF line ends read the same as LF files.
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

}  // namespace

std::vector<SourceLine> MeaningfulLines(const std::string& text) {
  std::vector<SourceLine> out;
  size_t pos = 0;
  int number = 0;
  // The "<=" reads a last line with no newline; text ending in '\n' gives one extra empty line,
  // which is then dropped.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    ++number;
    std::string line = text.substr(pos, end - pos);
    // Everything from the first '#' is comment, so no value read this way can hold '#'.
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    line = trim(line);
    if (!line.empty()) out.push_back({number, line});
    pos = end + 1;
  }
  return out;
}

std::vector<std::string> SplitFields(const std::string& line, char sep) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (true) {
    const size_t end = line.find(sep, pos);
    // Empty fields are kept: "a||b" splits on '|' into "a", "" and "b", and an empty line gives
    // one empty field.
    out.push_back(trim(line.substr(pos, end == std::string::npos ? std::string::npos : end - pos)));
    if (end == std::string::npos) break;
    pos = end + 1;
  }
  return out;
}

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (true) {
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) break;
    size_t end = line.find_first_of(" \t", pos);
    out.push_back(line.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
    if (end == std::string::npos) break;
    // Runs of spaces and tabs count as one separator, so SplitWords never yields an empty word.
    pos = end;
  }
  return out;
}

int ParseNumber(const std::string& word, const std::string& file, int line, const char* what) {
  int v = 0;
  // from_chars takes a leading '-' but no '+' or spaces; the end check refuses "12x", and a value
  // outside int sets ec, so both throw.
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (word.empty() || ec != std::errc() || end != word.data() + word.size())
    throw SourceError(file + ":" + std::to_string(line) + ": " + what + " \"" + word + "\" is not a whole number");
  return v;
}

}  // namespace worldsrc
