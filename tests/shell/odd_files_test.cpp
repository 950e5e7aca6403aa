// Something else than a plain file of a sane size where the game expects a data file, the
// saved game or a sound: a folder, a named pipe, a device, a file of 64 MB.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "game_fixture.h"
#include "program/run.h"

namespace veldara {
namespace {

using test::GameFixture;

enum class Odd { Folder, NamedPipe, Device, Huge };

struct OddCase {
  Odd odd;
  const char* dataMessage;   // what the start-up error says after the file's name
  const char* soundMessage;  // what the sound module's warning says after the file's name
};

const OddCase kOddCases[] = {
    {Odd::Folder, "this is a folder, not a file", "ファイルではなくフォルダです"},
    {Odd::NamedPipe, "this is not a plain file (a named pipe or a device)",
     "普通のファイルではありません (名前付きパイプかデバイス)"},
    {Odd::Device, "this is not a plain file (a named pipe or a device)",
     "普通のファイルではありません (名前付きパイプかデバイス)"},
    {Odd::Huge, "the file is too large (67108864 bytes; a data file holds at most 4194304)",
     "ファイルが大きすぎます (67108864 バイト。WAVEファイルは 33554432 バイトまで)"},
};

class OddFiles : public ::testing::Test {
 protected:
  // A fresh game over a written world, with the odd thing in place of the file `name`.
  Game& gameWith(const std::string& name, Odd odd) {
    fx = std::make_unique<GameFixture>();
    fx->world.writeSounds();
    Game& g = fx->make();
    const std::filesystem::path p = fx->world.folder() / name;
    std::filesystem::remove(p);
    switch (odd) {
      case Odd::Folder: std::filesystem::create_directory(p); break;
      case Odd::NamedPipe: EXPECT_EQ(::mkfifo(p.c_str(), 0644), 0); break;
      case Odd::Device: std::filesystem::create_symlink("/dev/zero", p); break;
      case Odd::Huge:
        fx->world.writeFile(name, "1,");
        std::filesystem::resize_file(p, 64 << 20);  // sparse: it takes no room on the disk
        break;
    }
    pipe = odd == Odd::NamedPipe ? p : std::filesystem::path();
    return g;
  }

  // Runs the game to its end (the window is closed a second after the start, on the virtual
  // clock); false when it had not ended after a long while. Should the game wait on the named
  // pipe, a writer then opens it, so that such a wait fails the test instead of hanging it.
  bool run() {
    std::mutex m;
    std::condition_variable ended;
    bool done = false, hung = false;
    std::thread watchdog([&] {
      std::unique_lock lock(m);
      if (ended.wait_for(lock, std::chrono::seconds(30), [&] { return done; })) return;
      hung = true;
      if (!pipe.empty()) {
        const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
      }
    });
    fx->host.requestClose(fx->host.now() + 1);
    testing::internal::CaptureStderr();
    reason = RunGame(*fx->game);
    err = testing::internal::GetCapturedStderr();
    {
      std::lock_guard lock(m);
      done = true;
    }
    ended.notify_one();
    watchdog.join();
    return !hung;
  }

  std::unique_ptr<GameFixture> fx;
  std::filesystem::path pipe;
  ProgramEnd::Reason reason{};
  std::string err;
};

TEST_F(OddFiles, InPlaceOfADataFileOrTheSaveTheStartEndsAtOnceNamingIt) {
  for (const char* name : {"map10.dat", "save.dat"})
    for (const OddCase& c : kOddCases) {
      gameWith(name, c.odd);
      EXPECT_TRUE(run()) << name << " " << c.dataMessage << ": the start waited on it";
      const std::string message = std::string(name) + ": " + c.dataMessage;
      EXPECT_EQ(reason, ProgramEnd::Reason::StartupFailure) << message;
      ASSERT_EQ(fx->host.boxes.size(), 1u) << message;
      EXPECT_NE(fx->host.boxes[0].text.find(message), std::string::npos) << fx->host.boxes[0].text;
      EXPECT_NE(err.find(message), std::string::npos) << err;
      EXPECT_FALSE(fx->host.windowShown) << message;
    }
}

TEST_F(OddFiles, InPlaceOfASoundItIsWarnedAboutAndSilentAndTheGameStarts) {
  for (const OddCase& c : kOddCases) {
    Game& g = gameWith("sound05.wav", c.odd);
    EXPECT_TRUE(run()) << c.soundMessage << ": the start waited on it";
    EXPECT_EQ(reason, ProgramEnd::Reason::FormUnload) << c.soundMessage;
    ASSERT_EQ(fx->host.boxes.size(), 1u) << c.soundMessage;
    EXPECT_EQ(fx->host.boxes[0].title, "VbDSnd.Dll");
    EXPECT_EQ(fx->host.boxes[0].text, std::string("sound05.wav: ") + c.soundMessage);
    for (int n = 1; n <= 21; ++n) EXPECT_EQ(g.SoundBuf[n] == 0, n == 5) << n;
    EXPECT_TRUE(fx->host.windowShown);
  }
}

}  // namespace
}  // namespace veldara
