// The joystick library libpadlink.so, loaded at run time from the program's folder.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "pad/pad.h"

namespace plat {

// The library could not be loaded, or lacks one of the functions the game calls.
struct PadlinkError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class PadlinkLibrary final : public Pad {
 public:
  static constexpr const char* kFileName = "libpadlink.so";

  // Loads `folder`/libpadlink.so (no search path) and binds JBIGIN, JUDLR and JB; throws
  // PadlinkError naming the path and what is wrong. The library is first loaded in a process
  // of its own, so that one the system's loader crashes on is refused and the game goes on;
  // a named pipe or a device in its place is refused before that, as the loader would wait on
  // it. That trial forks: call this before the process starts a second thread.
  static std::unique_ptr<PadlinkLibrary> load(const std::string& folder);
  ~PadlinkLibrary() override;
  PadlinkLibrary(const PadlinkLibrary&) = delete;
  PadlinkLibrary& operator=(const PadlinkLibrary&) = delete;

  int32_t JBIGIN() override { return begin_(); }
  int32_t JUDLR(int32_t stick) override { return direction_(stick); }
  int32_t JB(int32_t stick) override { return buttons_(stick); }

  // The full path the library was loaded from.
  const std::string& path() const { return path_; }

 private:
  using BeginFunction = int32_t (*)();
  using StickFunction = int32_t (*)(int32_t);

  PadlinkLibrary(void* handle, std::string path, BeginFunction begin, StickFunction direction, StickFunction buttons)
      : handle_(handle), path_(std::move(path)), begin_(begin), direction_(direction), buttons_(buttons) {}

  void* handle_;
  std::string path_;
  BeginFunction begin_;
  StickFunction direction_;
  StickFunction buttons_;
};

}  // namespace plat
