// The reader of the game's text data files and the saved game.
//
// A file is a sequence of values in a fixed order. Values are separated by commas or line
// ends (CR LF or LF alone); blanks around a value are ignored; a comma directly followed by
// a line end is one separator, and empty lines are skipped. When such a file runs short, the
// first line that ended with a comma is named: the value missing there is the likely fault. A string may be quoted, and then
// runs to the closing quote and may hold commas. Strings are code page 932 and come out as
// UTF-8. Every error names the file and the value.
#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace veldara {

// A data file or the saved game could not be read: missing, short, or a bad value.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class DataFile {
 public:
  // Reads the whole file; `name` is how errors name it (the file name alone).
  static DataFile open(const std::filesystem::path& path, const std::string& name);
  // Reads from text already in memory (tests, tools).
  DataFile(std::string name, std::string bytes);

  // The next value as a 16-bit signed number.
  int16_t number();
  // The next value as a number that must lie in lo..hi; `what` names it in the error.
  int16_t number(int lo, int hi, const std::string& what);
  // The next value as text (UTF-8).
  std::string text();

  // How many values have been taken so far.
  int taken() const { return taken_; }
  const std::string& name() const { return name_; }

  // Throws a DataError that names the file and the value last taken.
  [[noreturn]] void fail(const std::string& what) const;

 private:
  struct Token {
    std::string raw;
    bool quoted = false;
  };
  Token next();
  // Throws the DataError of a file that ends before the value being taken.
  [[noreturn]] void failShort() const;

  std::string name_;
  std::string bytes_;
  size_t pos_ = 0;
  int taken_ = 0;
  // The first comma that ended a line: the line, and the value that an empty value there would be.
  int commaEndedLine_ = 0;
  int emptyValueAtComma_ = 0;
};

}  // namespace veldara
