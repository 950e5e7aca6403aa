// The joystick library libpadlink.so, loaded at run time from the program's folder.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "pad/pad.h"

namespace plat {

// The library could not be loaded, or one of its functions could not be bound.
struct PadlinkError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class PadlinkLibrary final : public Pad {
 public:
  static constexpr const char* kFileName = "libpadlink.so";

  // Loads `folder`/libpadlink.so (no search path); throws PadlinkError naming the path and
  // what is wrong. Something else than a plain file there, or a file that is not a shared
  // library of this program's kind or is cut short, is refused before the system loads it.
  static std::unique_ptr<PadlinkLibrary> load(const std::string& folder);
  ~PadlinkLibrary() override;
  PadlinkLibrary(const PadlinkLibrary&) = delete;
  PadlinkLibrary& operator=(const PadlinkLibrary&) = delete;

  // Each binds its function at the first call; throws PadlinkError when it cannot.
  int32_t JBIGIN() override;
  int32_t JUDLR(int32_t stick) override;
  int32_t JB(int32_t stick) override;

  // The full path the library was loaded from.
  const std::string& path() const { return path_; }

 private:
  using BeginFunction = int32_t (*)();
  using StickFunction = int32_t (*)(int32_t);

  PadlinkLibrary(void* handle, std::string path) : handle_(handle), path_(std::move(path)) {}
  // The address of the exported function `name`; throws PadlinkError when it is missing.
  void* bind(const char* name);

  void* handle_;
  std::string path_;
  BeginFunction begin_ = nullptr;
  StickFunction direction_ = nullptr;
  StickFunction buttons_ = nullptr;
};

}  // namespace plat
