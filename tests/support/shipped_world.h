// A copy of the world the build ships (data files, sounds and the shipped saved game) in a
// fresh temporary folder, so that a session may save without touching the build's game folder.
#pragma once
#include <filesystem>
#include <string>

namespace veldara::test {

class ShippedWorld {
 public:
  ShippedWorld();
  ~ShippedWorld();
  ShippedWorld(const ShippedWorld&) = delete;
  ShippedWorld& operator=(const ShippedWorld&) = delete;

  // Replaces the saved game with `text`.
  void writeSave(const std::string& text) const;
  std::string readSave() const;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace veldara::test
