#include "pad/padlink_library.h"

#include <dlfcn.h>

#include "file/whole_file.h"
#include "pad/elf_image.h"

namespace plat {
namespace {

// Far more than the library, built with sanitizers or not, will ever be.
constexpr uint64_t kMaxLibraryBytes = 64 << 20;

std::string lastDlError() {
  const char* text = dlerror();
  return text ? text : "unknown error";
}

}  // namespace

std::unique_ptr<PadlinkLibrary> PadlinkLibrary::load(const std::string& folder) {
  std::string path = folder + "/" + kFileName;
  const std::string cannotLoad = "cannot load the joystick library " + path + ": ";
  // Looked at before the system's loader opens it: that loader waits on a named pipe for a
  // writer, and maps a file cut short past its end, where the first read kills the process.
  const WholeFile file = ReadWholeFile(path, kMaxLibraryBytes);
  if (file.trouble != FileTrouble::None)
    throw PadlinkError(cannotLoad + TroubleText(file, "a joystick library", kMaxLibraryBytes));
  if (const std::string trouble = ElfLoadTrouble(file.bytes); !trouble.empty())
    throw PadlinkError(cannotLoad + trouble);
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    throw PadlinkError(cannotLoad + lastDlError());
  }
  return std::unique_ptr<PadlinkLibrary>(new PadlinkLibrary(handle, std::move(path)));
}

PadlinkLibrary::~PadlinkLibrary() { dlclose(handle_); }

void* PadlinkLibrary::bind(const char* name) {
  dlerror();  // clear any earlier error so the one below is ours
  void* address = dlsym(handle_, name);
  if (!address) {
    throw PadlinkError(std::string("cannot bind ") + name + " in the joystick library " + path_ + ": " +
                       lastDlError());
  }
  return address;
}

int32_t PadlinkLibrary::JBIGIN() {
  if (!begin_) begin_ = reinterpret_cast<BeginFunction>(bind("JBIGIN"));
  return begin_();
}

int32_t PadlinkLibrary::JUDLR(int32_t stick) {
  if (!direction_) direction_ = reinterpret_cast<StickFunction>(bind("JUDLR"));
  return direction_(stick);
}

int32_t PadlinkLibrary::JB(int32_t stick) {
  if (!buttons_) buttons_ = reinterpret_cast<StickFunction>(bind("JB"));
  return buttons_(stick);
}

}  // namespace plat
