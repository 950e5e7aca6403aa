// The fuzz harnesses' world: a copy of the world the build ships in a temporary folder that
// lives as long as the process, with the original bytes of every file kept to put back.
#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace veldara::fuzz {

class FuzzWorld {
 public:
  // Copies the built game folder's data files and the shipped saved game; the sounds are short
  // silent waves.
  FuzzWorld();
  ~FuzzWorld();
  FuzzWorld(const FuzzWorld&) = delete;
  FuzzWorld& operator=(const FuzzWorld&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  // Writes `bytes` as the file `name`.
  void write(const std::string& name, const std::string& bytes) const;
  // Puts the shipped bytes of `name` back.
  void restore(const std::string& name) const { write(name, original_.at(name)); }
  // The shipped bytes of `name`.
  const std::string& original(const std::string& name) const { return original_.at(name); }

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::string> original_;
};

// Ends the process with a message on stderr; libFuzzer keeps the input that did it.
[[noreturn]] void Finding(const std::string& what);

}  // namespace veldara::fuzz
