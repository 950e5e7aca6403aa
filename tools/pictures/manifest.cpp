/*
 * Parses the picture list line by line. Text from '#' onward is dropped and blank lines are
 * skipped. Every other line must hold exactly a name and two positive integers.
 */
#include "manifest.h"

#include <fstream>
#include <sstream>

#include "art_error.h"

namespace art {

std::vector<PictureEntry> loadManifest(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw ArtError(path + ": cannot be opened");
  std::vector<PictureEntry> entries;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    PictureEntry entry;
    if (!(words >> entry.name)) continue;
    std::string rest;
    // A missing size, a fourth word, or a size of zero or less all fail: 'sky 320' and 'sky 320
    // 200 x' are both errors, and so is 'sky 320.5 200', where '.5' is read as an extra word.
    if (!(words >> entry.width >> entry.height) || (words >> rest) || entry.width <= 0 || entry.height <= 0)
      throw sourceError(path, number, "expected 'name width height' for '" + entry.name + "'");
    entries.push_back(entry);
  }
  if (entries.empty()) throw ArtError(path + ": lists no pictures");
  return entries;
}

}  // namespace art
