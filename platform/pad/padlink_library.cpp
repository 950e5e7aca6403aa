#include "pad/padlink_library.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iterator>
#include <limits>

#include "file/whole_file.h"

namespace plat {
namespace {

// The library is mapped by the system's loader, never read whole: any size will do.
constexpr uint64_t kAnySize = std::numeric_limits<uint64_t>::max();
// The functions the game calls, in the order Opened holds them.
constexpr const char* kFunctions[] = {"JBIGIN", "JUDLR", "JB"};
// The trial's exit status when it refused the library and wrote why.
constexpr int kRefused = 3;
// A path where no library lies: looking for it makes the loader read the names of all the
// libraries loaded, and a path (not a bare name) saves it a search of the system's folders.
constexpr const char* kNoSuchLibrary = "/libpadlink-trial-no-such-library.so";
// Of what the trial writes, no more is kept for the message.
constexpr size_t kMaxSaid = 4096;

// The library opened, with the addresses of the game's functions in it.
struct Opened {
  void* handle = nullptr;
  void* functions[std::size(kFunctions)] = {};
};

// Opens the library at `path` and finds the game's functions in it; what kept it from that,
// in words, or empty.
std::string Open(const std::string& path, Opened& opened) {
  opened.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!opened.handle) {
    const char* text = dlerror();
    std::string said = text ? text : "the system's loader refused it";
    // The loader's words begin with the path, which the message names already.
    if (said.starts_with(path + ": ")) said.erase(0, path.size() + 2);
    return said;
  }
  for (size_t k = 0; k < std::size(kFunctions); ++k) {
    opened.functions[k] = dlsym(opened.handle, kFunctions[k]);
    if (!opened.functions[k]) {
      dlclose(opened.handle);
      return std::string("it has no function ") + kFunctions[k];
    }
  }
  return {};
}

// The child of the trial: opens the library and ends, writing on `out` why it could not.
[[noreturn]] void TryInChild(const std::string& path, int out) {
  // A crash ends the child by its signal, whatever handlers the program set.
  for (int s : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) signal(s, SIG_DFL);
  // The loader reports its own failed assertions on stderr before it ends the process.
  dup2(out, STDERR_FILENO);
  Opened opened;
  const std::string trouble = Open(path, opened);
  if (trouble.empty()) {
    // What the loader does with it later: every load by name reads the names of the libraries
    // already loaded (SDL loads its drivers so), and unloading runs the library's finalizers.
    dlopen(kNoSuchLibrary, RTLD_LAZY | RTLD_NOLOAD);
    dlclose(opened.handle);
    _exit(0);
  }
  const ssize_t written = write(STDERR_FILENO, trouble.data(), trouble.size());
  (void)written;  // the status says the library was refused, written or not
  _exit(kRefused);
}

// What is written on `fd` until its writer closes it: the first kMaxSaid bytes, without the
// line end.
std::string ReadAll(int fd) {
  std::string said;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (said.size() < kMaxSaid) said.append(buffer, std::min(size_t(n), kMaxSaid - said.size()));
  }
  while (!said.empty() && isspace(static_cast<unsigned char>(said.back()))) said.pop_back();
  return said;
}

// A signal's name, as SIGSEGV.
std::string SignalName(int s) {
  const char* abbreviation = sigabbrev_np(s);
  return abbreviation ? std::string("SIG") + abbreviation : "signal " + std::to_string(s);
}

// Why the trial could not be made, from the system's error number.
std::string CannotTry(int error) {
  return std::string("it cannot be tried in a process of its own (") + strerror(error) + ")";
}

// Opens the library in a child process, where a crash of the system's loader ends the child
// alone: what kept it from loading there, in words, or empty.
std::string TrialTrouble(const std::string& path) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return CannotTry(errno);
  const pid_t child = fork();
  if (child == 0) TryInChild(path, out[1]);
  if (child < 0) {
    const int error = errno;
    close(out[0]);
    close(out[1]);
    return CannotTry(error);
  }
  close(out[1]);  // so that reading ends when the child does
  const std::string said = ReadAll(out[0]);
  close(out[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return CannotTry(errno);
  if (WIFSIGNALED(status)) return "the system's loader crashed on it (" + SignalName(WTERMSIG(status)) + ")";
  const int code = WEXITSTATUS(status);
  if (code == 0) return {};
  if (code == kRefused) return said;
  return "the system's loader ended with status " + std::to_string(code) + (said.empty() ? "" : ": " + said);
}

}  // namespace

std::unique_ptr<PadlinkLibrary> PadlinkLibrary::load(const std::string& folder) {
  std::string path = folder + "/" + kFileName;
  const std::string cannotLoad = "cannot load the joystick library " + path + ": ";
  // The system's loader would wait on a named pipe for a writer: only a plain file is tried.
  const WholeFile file = LookAtFile(path, kAnySize);
  if (file.trouble != FileTrouble::None)
    throw PadlinkError(cannotLoad + TroubleText(file, "a joystick library", kAnySize));
  if (const std::string trouble = TrialTrouble(path); !trouble.empty()) throw PadlinkError(cannotLoad + trouble);
  // The trial has loaded this very file in a copy of this process: it loads here the same way.
  Opened opened;
  if (const std::string trouble = Open(path, opened); !trouble.empty()) throw PadlinkError(cannotLoad + trouble);
  return std::unique_ptr<PadlinkLibrary>(new PadlinkLibrary(
      opened.handle, std::move(path), reinterpret_cast<BeginFunction>(opened.functions[0]),
      reinterpret_cast<StickFunction>(opened.functions[1]), reinterpret_cast<StickFunction>(opened.functions[2])));
}

PadlinkLibrary::~PadlinkLibrary() { dlclose(handle_); }

}  // namespace plat
