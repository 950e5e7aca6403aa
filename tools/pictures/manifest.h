// The list of pictures the program embeds, in its order: "name width height" a line.
#pragma once
#include <string>
#include <vector>

namespace art {

struct PictureEntry {
  std::string name;
  int width = 0;
  int height = 0;
};

// Reads the list; errors name the file and line.
std::vector<PictureEntry> loadManifest(const std::string& path);

}  // namespace art
