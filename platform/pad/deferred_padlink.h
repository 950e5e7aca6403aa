// The joystick library as the program holds it: loaded from the program's folder at the
// first call, so that a missing library ends the start-up where the game first asks for it.
#pragma once
#include <memory>
#include <string>

#include "pad/padlink_library.h"

namespace plat {

class DeferredPadlink : public Pad {
 public:
  explicit DeferredPadlink(std::string folder) : folder_(std::move(folder)) {}
  // Each loads the library first if it is not loaded; throws PadlinkError when it cannot.
  int32_t JBIGIN() override { return library().JBIGIN(); }
  int32_t JUDLR(int32_t stick) override { return library().JUDLR(stick); }
  int32_t JB(int32_t stick) override { return library().JB(stick); }

 private:
  PadlinkLibrary& library() {
    if (!library_) library_ = PadlinkLibrary::load(folder_);
    return *library_;
  }
  std::string folder_;
  std::unique_ptr<PadlinkLibrary> library_;
};

}  // namespace plat
