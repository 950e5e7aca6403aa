// The layout of the written files: the game reads any layout, but the shipped files keep one
// record a line with CRLF line ends.
#include <fstream>
#include <iterator>

#include "world_rules.h"

namespace worldcheck {
namespace {

void checkFile(const std::filesystem::path& folder, const std::string& name, int lines, Problems& out) {
  std::ifstream in(folder / name, std::ios::binary);
  // A file that cannot be opened gives one problem and none of the layout checks.
  if (!in) return out.push_back(name + ": missing");
  // Binary mode keeps every CR byte, so the line ends can be checked as they are stored.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int count = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\n') continue;
    ++count;
    // The first LF without a CR before it ends the file's checks, so no line-count or last-line
    // problem follows for that file.
    if (i == 0 || bytes[i - 1] != '\r') return out.push_back(name + ": line " + std::to_string(count) + " does not end with CR LF");
  }
  // A last line without LF is not counted: "a\r\nb" counts 1 line and also gets this problem.
  if (!bytes.empty() && bytes.back() != '\n') out.push_back(name + ": the last line has no line end");
  if (count != lines)
    out.push_back(name + ": " + std::to_string(count) + " lines, expected " + std::to_string(lines));
}

}  // namespace

Problems CheckFileLayout(const std::filesystem::path& folder, const std::filesystem::path& save) {
  Problems out;
  checkFile(folder, "item.dat", 48, out);
  checkFile(folder, "mapdata.dat", 134, out);
  checkFile(folder, "warp.dat", 68, out);
  // The save file is checked in its own folder under its own name, expecting 90 lines.
  checkFile(save.parent_path(), save.filename().string(), 90, out);
  for (int m = 0; m < 65; ++m) checkFile(folder, "map" + std::to_string(m) + ".dat", 16, out);
  for (int e = 0; e < 18; ++e) checkFile(folder, "enem" + std::to_string(e) + ".dat", 1, out);
  return out;
}

Problems CheckSave(const BuiltWorld& w) {
  Problems out;
  // The first value is only checked when exactly 98 values were read.
  if (w.save.size() != 98) out.push_back("save.dat: " + std::to_string(w.save.size()) + " values, expected 98");
  else if (w.save[0] != 0) out.push_back("save.dat: the first value is " + std::to_string(w.save[0]) + ", expected 0 (no saved game)");
  return out;
}

}  // namespace worldcheck
