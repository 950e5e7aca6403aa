// The joystick library as the program holds it: loaded when it is made, before SDL starts a
// thread, and what kept it from loading is thrown at the first call, so that a library that
// cannot be loaded ends the start-up where the game first asks for the joystick.
#pragma once
#include <memory>
#include <string>

#include "pad/padlink_library.h"

namespace plat {

class DeferredPadlink : public Pad {
 public:
  // Loads the library in `folder`; make it before the process starts a second thread.
  explicit DeferredPadlink(const std::string& folder) {
    try {
      library_ = PadlinkLibrary::load(folder);
    } catch (const PadlinkError& e) {
      trouble_ = e.what();
    }
  }
  // Each throws PadlinkError when the library could not be loaded.
  int32_t JBIGIN() override { return library().JBIGIN(); }
  int32_t JUDLR(int32_t stick) override { return library().JUDLR(stick); }
  int32_t JB(int32_t stick) override { return library().JB(stick); }

 private:
  PadlinkLibrary& library() {
    if (!library_) throw PadlinkError(trouble_);
    return *library_;
  }
  std::unique_ptr<PadlinkLibrary> library_;
  std::string trouble_;
};

}  // namespace plat
