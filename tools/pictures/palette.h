// The master palette shared by every picture: named ramps of colours, dark to light.
// Index 0 is black, the transparent colour; no other entry may be black.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bitmap/bitmap.h"

namespace art {

using Ramp = std::vector<uint8_t>;  // palette indices, darkest first

class Palette {
 public:
  // Reads "name RRGGBB RRGGBB ..." lines; '#' starts a comment.
  static Palette load(const std::string& path);
  // Parses the same form from text; `file` names it in errors.
  static Palette parse(const std::string& text, const std::string& file);

  // "name.k" (shade k of a ramp), "name" (its shade 0) or "clear" (index 0).
  uint8_t colour(const std::string& ref) const;
  // The whole ramp of a name.
  const Ramp& ramp(const std::string& name) const;
  bool hasRamp(const std::string& name) const { return ramps_.count(name) != 0; }
  const std::vector<plat::Rgb>& entries() const { return entries_; }

 private:
  std::vector<plat::Rgb> entries_{plat::Rgb{0, 0, 0}};
  std::map<std::string, Ramp> ramps_;
};

}  // namespace art
