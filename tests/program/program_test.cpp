// The built program run as a player runs it, in a process of its own: where it cannot start,
// it ends at once with a message on stderr and an error status.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "damaged_library.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kProgram = fs::path(GAME_DIR) / "veldara";

// What a run of the program came to.
struct Outcome {
  bool ended = false;  // false: it ran on a minute without a word, and was killed
  int status = -1;     // its exit status, or 128 + the signal that ended it
  std::string err;     // what it wrote on stderr
};

// The environment of this process without the variables that reach a display or choose
// SDL's drivers, and with `set` (NAME=value) added. Without XDG_RUNTIME_DIR, SDL finds no
// Wayland compositor on its default socket either.
std::vector<std::string> Environment(const std::vector<std::string>& set) {
  const std::vector<std::string> dropped = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER",
                                            "SDL_AUDIODRIVER"};
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (std::find(dropped.begin(), dropped.end(), name) == dropped.end()) env.push_back(entry);
  }
  env.insert(env.end(), set.begin(), set.end());
  return env;
}

// Runs `program` with the environment `env`, no input and its standard output thrown away,
// and waits for it to end; it starts with the signals of `blocked` blocked, when given, and
// `started` is called with its process id once it runs.
Outcome RunProgram(const fs::path& program, const std::vector<std::string>& env,
                   const std::function<void(pid_t)>& started = nullptr, const sigset_t* blocked = nullptr) {
  Outcome run;
  int err[2];
  if (::pipe2(err, O_CLOEXEC) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), nullptr};
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = 0;
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  if (blocked) {
    posix_spawnattr_setsigmask(&attributes, blocked);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  }
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(err[1]);
  if (spawned != 0) {
    ::close(err[0]);
    return run;
  }
  if (started) started(pid);
  // Its stderr is read until the program closes it by ending; a minute without a word from it
  // and it is taken to run on.
  for (;;) {
    pollfd fd{err[0], POLLIN, 0};
    const int ready = ::poll(&fd, 1, 60'000);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) {
      ::kill(pid, SIGKILL);
      break;
    }
    char buffer[4096];
    const ssize_t n = ::read(err[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      run.ended = true;
      break;
    }
    run.err.append(buffer, size_t(n));
  }
  ::close(err[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

// A folder holding a copy of the program, removed with what it holds.
class ProgramFolder {
 public:
  ProgramFolder() {
    std::string name = (fs::temp_directory_path() / "veldara-run-XXXXXX").string();
    path_ = ::mkdtemp(name.data());
    fs::copy_file(kProgram, path_ / "veldara");
  }
  ~ProgramFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Puts `bytes` in the joystick library's place.
std::function<void(const fs::path&)> LibraryOf(std::string bytes) {
  return [bytes](const fs::path& p) { std::ofstream(p, std::ios::binary) << bytes; };
}

std::string PartialLibrary() {
  std::ifstream in(fs::path(PARTIAL_DIR) / "libpadlink.so", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct CannotStart {
  const char* what;
  std::vector<std::string> env;                    // besides a display's variables, all removed
  std::function<void(const fs::path&)> library;    // puts something in the joystick library's place
  std::string says;                                // the line on stderr after "veldara: " ...
  bool lineStartsSo = false;                       // ... or the start of that line
};

// A joystick library the system's loader would crash on is tried in a process of its own
// first: the program says so and ends with status 1, never by the signal.
TEST(Program, WhereItCannotStartItEndsAtOnceSayingWhy) {
  const std::vector<std::string> dummy = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
  const std::string cannotLoad = "cannot load the joystick library {}: ";
  const CannotStart cases[] = {
      {"no display and no driver asked for", {}, nullptr,
       "The window cannot be opened: no display can be reached (DISPLAY is not set, WAYLAND_DISPLAY is not set), "
       "and SDL's video driver \"offscreen\" shows nothing"},
      {"a named pipe as the joystick library, on the driver that shows nothing asked for",
       {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"},
       [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       cannotLoad + "this is not a plain file (a named pipe or a device)"},
      {"the joystick library cut short, on the dummy driver asked for", dummy,
       LibraryOf(damaged::Built().substr(0, 4096)), cannotLoad + "the system's loader crashed on it (SIGBUS)"},
      {"the library's dynamic segment moved far past its mapping", dummy, LibraryOf(damaged::WithDynamicSegmentMoved()),
       cannotLoad + "the system's loader crashed on it (SIGSEGV)"},
      {"its dynamic table's string table placed 1 GB on", dummy, LibraryOf(damaged::WithDynamicEntry(DT_STRTAB, 1 << 30)),
       cannotLoad + "the system's loader crashed on it (SIGSEGV)"},
      {"its dynamic table's symbol table placed 1 GB on", dummy, LibraryOf(damaged::WithDynamicEntry(DT_SYMTAB, 1 << 30)),
       cannotLoad + "the system's loader crashed on it (SIGSEGV)"},
      // Read when a later load looks among the loaded libraries: SDL loads its drivers so.
      {"its own name placed 1 GB on", dummy, LibraryOf(damaged::WithDynamicEntry(DT_SONAME, 1 << 30)),
       cannotLoad + "the system's loader crashed on it (SIGSEGV)"},
      // The loader checks this with an assertion of its own, which ends the process it runs in.
      {"its relocations said to be 8 bytes longer each", dummy, LibraryOf(damaged::WithDynamicEntry(DT_RELAENT, 8)),
       cannotLoad + "the system's loader ended with status 127: Inconsistency detected by ld.so: ", true},
      {"the name of the first library it needs cut by its first letter", dummy,
       LibraryOf(damaged::WithDynamicEntry(DT_NEEDED, 1)),
       cannotLoad + "ibSDL2-2.0.so.0: cannot open shared object file: No such file or directory"},
      {"a library without JB", dummy, LibraryOf(PartialLibrary()), cannotLoad + "it has no function JB"},
  };
  for (const CannotStart& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<ProgramFolder> folder;
    fs::path program = kProgram;
    std::string says = c.says;
    if (c.library) {
      folder.emplace();
      program = folder->path() / "veldara";
      const fs::path library = folder->path() / "libpadlink.so";
      c.library(library);
      says.replace(says.find("{}"), 2, library.string());
    }
    const Outcome run = RunProgram(program, Environment(c.env));
    ASSERT_TRUE(run.ended) << "it ran on a minute without a word";
    EXPECT_EQ(run.status, 1);
    const std::string line = "veldara: " + says;
    EXPECT_NE(run.err.find(c.lineStartsSo ? line : line + "\n"), std::string::npos) << run.err;
  }
}

TEST(Program, ASignalToEndIsTakenAsTheWindowsCloseAndSavesNothing) {
  ProgramFolder folder;
  for (const fs::directory_entry& e : fs::directory_iterator(GAME_DIR))
    if (e.path().filename() != "veldara") fs::copy_file(e.path(), folder.path() / e.path().filename());
  std::string saved = "30,30,25,20,40,5,8,7,3\r\n";
  for (int line = 2; line <= 90; ++line) saved += "1\r\n";
  // Started with the signal blocked and sent it at once: it waits, pending, until the game
  // catches it and lets it through, wherever the start has come by then.
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    std::ofstream(folder.path() / "save.dat", std::ios::binary) << saved;
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, signal);
    const Outcome run =
        RunProgram(folder.path() / "veldara", Environment({"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}),
                   [&](pid_t pid) { ::kill(pid, signal); }, &blocked);
    ASSERT_TRUE(run.ended) << "it ran on a minute after the signal";
    EXPECT_EQ(run.status, 0) << run.err;
    std::ifstream in(folder.path() / "save.dat", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), saved);
    EXPECT_FALSE(fs::exists(folder.path() / "save.dat.new"));
  }
}

}  // namespace
