// Something else than the joystick library where the game loads it: a named pipe, a folder,
// the library cut short, a file of another kind. Each is refused, naming the path and what is
// wrong: a named pipe before the system's loader would wait on it, the rest by the loader in a
// process of its own, where a crash of the loader does not take the game down.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "damaged_library.h"
#include "pad/padlink_library.h"

namespace {

namespace fs = std::filesystem;
using damaged::Built;
using damaged::Edited;

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder, removed with what it holds.
class Folder {
 public:
  Folder() {
    std::string name = (fs::temp_directory_path() / "odd-padlink-XXXXXX").string();
    path_ = ::mkdtemp(name.data());
  }
  ~Folder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct OddLibrary {
  const char* what;
  std::function<void(const fs::path&)> make;  // puts it at the library's path
  const char* says;                           // the message after the path
};

TEST(OddLibrary, IsRefusedNamingThePathAndWhatIsWrong) {
  const OddLibrary cases[] = {
      {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       "this is not a plain file (a named pipe or a device)"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "this is a folder, not a file"},
      // The loader maps its segments past the file's end, and the first read there kills it.
      {"its first page alone", [](const fs::path& p) { WriteBytes(p, Built().substr(0, 4096)); },
       "the system's loader crashed on it (SIGBUS)"},
      {"its first 100 bytes", [](const fs::path& p) { WriteBytes(p, Built().substr(0, 100)); },
       "cannot read file data"},
      {"its first 40 bytes", [](const fs::path& p) { WriteBytes(p, Built().substr(0, 40)); }, "file too short"},
      {"a text file", [](const fs::path& p) { WriteBytes(p, "JBIGIN JUDLR JB\n"); }, "file too short"},
      {"an empty file", [](const fs::path& p) { WriteBytes(p, ""); }, "file too short"},
      {"a 32-bit library", [](const fs::path& p) { WriteBytes(p, Edited(4, "\x01")); },
       "wrong ELF class: ELFCLASS32"},
      {"a big-endian library", [](const fs::path& p) { WriteBytes(p, Edited(5, "\x02")); },
       "ELF file data encoding not little-endian"},
      // The loader's words for another processor.
      {"a library of no processor", [](const fs::path& p) { WriteBytes(p, Edited(18, std::string(2, '\0'))); },
       "cannot open shared object file: No such file or directory"},
      {"a program, not a library", [](const fs::path& p) { WriteBytes(p, Edited(16, std::string("\x02\0", 2))); },
       "cannot dynamically load executable"},
  };
  for (const OddLibrary& c : cases) {
    Folder folder;
    const fs::path library = folder.path() / "libpadlink.so";
    c.make(library);
    try {
      plat::PadlinkLibrary::load(folder.path());
      ADD_FAILURE() << c.what << " was loaded";
    } catch (const plat::PadlinkError& e) {
      EXPECT_EQ(e.what(), "cannot load the joystick library " + library.string() + ": " + c.says) << c.what;
    }
  }
}

}  // namespace
