// Something else than the joystick library where the game loads it: a named pipe, a folder,
// the library cut short, a file of another kind. Each is refused, naming the path and what is
// wrong, before the system's loader would wait on it, crash on it or load it.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "pad/padlink_library.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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

std::string Built() { return ReadBytes(fs::path(GAME_DIR) / "libpadlink.so"); }

// The library as built with the bytes at `offset` replaced.
std::string Edited(size_t offset, const std::string& bytes) { return Built().replace(offset, bytes.size(), bytes); }

struct OddLibrary {
  const char* what;
  std::function<void(const fs::path&)> make;  // puts it at the library's path
  const char* says;                           // the message after the path ...
  const char* andEnds = nullptr;              // ... or its start, and then its end
};

TEST(OddLibrary, IsRefusedNamingThePathAndWhatIsWrong) {
  const OddLibrary cases[] = {
      {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       "this is not a plain file (a named pipe or a device)"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "this is a folder, not a file"},
      {"its first page alone", [](const fs::path& p) { WriteBytes(p, Built().substr(0, 4096)); },
       "the file is cut short: its load segment ", ", past its end (4096 bytes)"},
      {"its first 100 bytes", [](const fs::path& p) { WriteBytes(p, Built().substr(0, 100)); },
       "the file is cut short: its program headers end at byte ", ", past its end (100 bytes)"},
      {"its first 40 bytes", [](const fs::path& p) { WriteBytes(p, Built().substr(0, 40)); },
       "the file is cut short: it ends inside its ELF header, after 40 bytes"},
      {"a text file", [](const fs::path& p) { WriteBytes(p, "JBIGIN JUDLR JB\n"); },
       "this is not a shared library (it does not begin with an ELF header)"},
      {"an empty file", [](const fs::path& p) { WriteBytes(p, ""); },
       "this is not a shared library (it does not begin with an ELF header)"},
      {"a 32-bit library", [](const fs::path& p) { WriteBytes(p, Edited(4, "\x01")); },
       "its ELF class is 32-bit; the game's is 64-bit"},
      {"a big-endian library", [](const fs::path& p) { WriteBytes(p, Edited(5, "\x02")); },
       "its byte order is big-endian; the game's is little-endian"},
      {"a library of no processor", [](const fs::path& p) { WriteBytes(p, Edited(18, std::string(2, '\0'))); },
       "it is built for another processor (ELF machine 0; the game's is ", ")"},
      {"a program, not a library", [](const fs::path& p) { WriteBytes(p, Edited(16, std::string("\x02\0", 2))); },
       "this is not a shared library (ELF type 2)"},
  };
  for (const OddLibrary& c : cases) {
    Folder folder;
    const fs::path library = folder.path() / "libpadlink.so";
    c.make(library);
    try {
      plat::PadlinkLibrary::load(folder.path());
      ADD_FAILURE() << c.what << " was loaded";
    } catch (const plat::PadlinkError& e) {
      const std::string message = e.what();
      const std::string says = "cannot load the joystick library " + library.string() + ": " + c.says;
      if (!c.andEnds) {
        EXPECT_EQ(message, says) << c.what;
      } else {
        EXPECT_TRUE(message.starts_with(says) && message.ends_with(c.andEnds)) << c.what << ": " << message;
      }
    }
  }
}

}  // namespace
