// Picture sources as commands: one command a line, words split on blanks, "quoted text"
// kept whole, '#' starting a comment. A `grid` command owns the rows up to its `end`;
// a `tile <name>` line opens a named section (the tile sheet's recipes); `include <file>`
// reads another source, relative to this one, in its place.
#pragma once
#include <string>
#include <vector>

namespace art {

struct Command {
  std::string file;
  int line = 0;
  std::vector<std::string> words;  // words[0] is the command's name
  std::vector<std::string> rows;   // the rows of a grid
};

struct Section {
  std::string name;                  // "" for the part before the first `tile`
  std::vector<std::string> aliases;  // further names a tile answers to
  std::vector<Command> commands;
};

struct Script {
  std::vector<Section> sections;  // sections[0] is the unnamed head
  // The section of a name, or nullptr.
  const Section* find(const std::string& name) const;
};

// Splits source text into sections and commands; `file` names it in errors.
Script parseScript(const std::string& text, const std::string& file);
// Reads and parses a source file.
Script loadScript(const std::string& path);

}  // namespace art
