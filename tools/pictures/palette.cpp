/*
 * Builds the palette from text, one ramp per line. Each hex colour becomes a new palette entry,
 * and its index joins the ramp in the order written. Entry 0 is the reserved black, so indices
 * start at 1 and at most 255 colours fit. colour and ramp then turn names into those indices and
 * throw on anything unknown.
 */
#include "palette.h"

#include <fstream>
#include <sstream>

#include "art_error.h"

namespace art {
namespace {

bool parseHex(const std::string& word, plat::Rgb& out) {
  // Takes exactly six hex digits in either case: '1a2B3c' packs to 0x1A2B3C and splits into red
  // 0x1A, green 0x2B and blue 0x3C.
  if (word.size() != 6) return false;
  unsigned value = 0;
  for (char c : word) {
    int digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10
              : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
    if (digit < 0) return false;
    value = value * 16 + unsigned(digit);
  }
  out = plat::Rgb{uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
  return true;
}

}  // namespace

Palette Palette::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw ArtError(path + ": cannot be opened");
  std::stringstream text;
  text << in.rdbuf();
  return parse(text.str(), path);
}

Palette Palette::parse(const std::string& text, const std::string& file) {
  Palette palette;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string name;
    if (!(words >> name)) continue;
    // 'clear' is reserved for index 0, and a second ramp of the same name would replace the first.
    if (name == "clear" || palette.ramps_.count(name))
      throw sourceError(file, number, "ramp '" + name + "' is defined twice");
    Ramp ramp;
    for (std::string word; words >> word;) {
      plat::Rgb rgb;
      if (!parseHex(word, rgb)) throw sourceError(file, number, "'" + word + "' is not a colour RRGGBB");
      if (rgb == plat::Rgb{0, 0, 0})
        throw sourceError(file, number, "black 000000 is the transparent colour; use a near-black");
      // Size 256 means indices 0 to 255 are all taken.
      if (palette.entries_.size() == 256) throw sourceError(file, number, "more than 255 colours");
      ramp.push_back(uint8_t(palette.entries_.size()));
      palette.entries_.push_back(rgb);
    }
    if (ramp.empty()) throw sourceError(file, number, "ramp '" + name + "' has no colours");
    palette.ramps_[name] = ramp;
  }
  return palette;
}

uint8_t Palette::colour(const std::string& ref) const {
  if (ref == "clear") return 0;
  const size_t dot = ref.find('.');
  const std::string name = ref.substr(0, dot);
  const Ramp& shades = ramp(name);
  // A bare ramp name gives its shade 0, the darkest.
  if (dot == std::string::npos) return shades.front();
  size_t used = 0;
  int shade = -1;
  try {
    shade = std::stoi(ref.substr(dot + 1), &used);
  } catch (const std::exception&) {
  }
  // The shade must be fully numeric and within the ramp: for a ramp of 4 colours, 'sky.3' is
  // valid, while 'sky.4', 'sky.-1' and 'sky.1x' fail.
  if (shade < 0 || used != ref.size() - dot - 1 || size_t(shade) >= shades.size())
    throw ArtError("colour '" + ref + "': ramp '" + name + "' has shades 0 to " +
                   std::to_string(shades.size() - 1));
  return shades[size_t(shade)];
}

const Ramp& Palette::ramp(const std::string& name) const {
  auto found = ramps_.find(name);
  if (found == ramps_.end()) throw ArtError("unknown colour ramp '" + name + "'");
  return found->second;
}

}  // namespace art
