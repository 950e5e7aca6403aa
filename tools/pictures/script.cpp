/*
 * Turns picture source text into a Script by splitting each line into words and filing it under
 * the unnamed head or under the tile section opened most recently. parseScript carries two pieces
 * of state across lines: the index of the section taking commands, and a pointer to a grid command
 * that is still collecting rows. While that pointer is set, lines are stored raw as rows instead
 * of being split. An include calls loadScript, which reads the file and re-enters parseScript. The
 * included head commands then join the current section, and its tiles are appended after a
 * duplicate-name check.
 */
#include "script.h"

#include <fstream>
#include <sstream>

#include "art_error.h"

namespace art {
namespace {

// Splits on spaces, tabs and carriage returns. A quoted run becomes one word without its quotes,
// and '#' ends the line only where a word would start, so a#b stays one word. Example: text "Hi
// there" # note gives text and Hi there.
std::vector<std::string> splitWords(const std::string& line, const std::string& file, int number) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
    } else if (line[i] == '#') {
      break;
    } else if (line[i] == '"') {
      const size_t close = line.find('"', i + 1);
      if (close == std::string::npos) throw sourceError(file, number, "unclosed quote");
      words.push_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
      words.push_back(line.substr(i, end - i));
      i = end;
    }
  }
  return words;
}

}  // namespace

// Searches sections in order, testing each one's own name and then its aliases; the head's name is
// empty, so find("") returns the head.
const Section* Script::find(const std::string& name) const {
  for (const Section& s : sections) {
    if (s.name == name) return &s;
    for (const std::string& alias : s.aliases)
      if (alias == name) return &s;
  }
  return nullptr;
}

Script parseScript(const std::string& text, const std::string& file) {
  Script script;
  script.sections.push_back(Section{});
  std::istringstream lines(text);
  std::string line;
  // Points into the current section's commands and stays valid only because nothing is pushed into
  // that vector while a grid is open: every grid line ends in continue.
  Command* openGrid = nullptr;
  size_t current = 0;  // the section that takes the commands; an include does not change it
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Inside a grid, a line whose only non-blank text is end closes it. Any other line becomes a
    // row with leading blanks removed, a blank line giving "" and '#' kept as text.
    if (openGrid) {
      const size_t first = line.find_first_not_of(" \t");
      if (first != std::string::npos && line.compare(first, 3, "end") == 0 &&
          line.find_first_not_of(" \t", first + 3) == std::string::npos) {
        openGrid = nullptr;
      } else {
        openGrid->rows.push_back(first == std::string::npos ? "" : line.substr(first));
      }
      continue;
    }
    std::vector<std::string> words = splitWords(line, file, number);
    if (words.empty()) continue;
    if (words[0] == "tile") {
      if (words.size() < 2) throw sourceError(file, number, "tile needs a name");
      // The new name is checked against every earlier name and alias; the words after the name
      // become the tile's aliases.
      if (script.find(words[1])) throw sourceError(file, number, "tile '" + words[1] + "' is defined twice");
      script.sections.push_back(Section{words[1], {words.begin() + 2, words.end()}, {}});
      current = script.sections.size() - 1;
      continue;
    }
    if (words[0] == "include") {
      if (words.size() != 2) throw sourceError(file, number, "include needs one file name");
      // The included path is relative to the including file's directory: art/a.pic including b.pic
      // reads art/b.pic. With no slash, the name is used as it stands.
      const size_t slash = file.find_last_of('/');
      const std::string path = (slash == std::string::npos ? "" : file.substr(0, slash + 1)) + words[1];
      Script included = loadScript(path);
      // The included head goes into whichever section is current here, so an include placed inside
      // a tile adds to that tile.
      auto& head = included.sections[0].commands;
      auto& here = script.sections[current].commands;
      here.insert(here.end(), head.begin(), head.end());
      for (size_t i = 1; i < included.sections.size(); ++i) {
        if (script.find(included.sections[i].name))
          throw sourceError(path, 0, "tile '" + included.sections[i].name + "' is defined twice");
        script.sections.push_back(std::move(included.sections[i]));
      }
      continue;
    }
    Section& section = script.sections[current];
    section.commands.push_back(Command{file, number, std::move(words), {}});
    // A grid command starts row collection for the lines that follow, up to its end.
    if (section.commands.back().words[0] == "grid") openGrid = &section.commands.back();
  }
  // The text ended inside a grid; the error points at the grid command's own line.
  if (openGrid) throw sourceError(file, openGrid->line, "grid has no 'end'");
  return script;
}

// Reads the whole file and parses it under its own path, so errors, and any includes inside it,
// resolve against that path.
Script loadScript(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw ArtError(path + ": cannot be opened");
  std::stringstream text;
  text << in.rdbuf();
  return parseScript(text.str(), path);
}

}  // namespace art
