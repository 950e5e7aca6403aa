// The game in a folder it cannot write (a read-only mount, a game installed where the player
// may not write): it starts and plays, and a save tells the player that it could not be
// written, with the saved game kept as it was. The game's writes to its folder go through
// calls that answer as a read-only file system does: every change is refused, also where
// nothing is there to change.
#include <gtest/gtest.h>

#include <cerrno>

#include "game_fixture.h"
#include "program/run.h"
#include "shell/atomic_file.h"

namespace veldara {
namespace {

using plat::Key;
using test::GameFixture;

FolderWrites ReadOnlyFileSystem() {
  FolderWrites w;
  w.unlink = [](const char*) { return errno = EROFS, -1; };
  w.open = [](const char*, int, mode_t) { return errno = EROFS, -1; };
  w.rename = [](const char*, const char*) { return errno = EROFS, -1; };
  return w;
}

TEST(ReadOnlyFolder, TheGameStartsAndPlaysAndItsSaveTellsWhyItWasNotWritten) {
  GameFixture fx;
  fx.world.saveAt(5, 8, 7);
  Game& g = fx.make();
  g.folderWrites = ReadOnlyFileSystem();
  const std::string saved = fx.world.readFile("save.dat");
  auto [x, y] = GameFixture::buttonCentre(1);
  const double t = fx.host.now();
  fx.host.click(x, y, t + 0.5);       // "つづきから"
  fx.host.tap(Key::Right, t + 1.0);   // a step to (9, 7)
  fx.host.tap(Key::Esc, t + 3.0);     // the field menu opens on "話す"
  fx.host.tap(Key::Up, t + 3.5);      // up from the top line: "記録／終了"
  fx.host.tap(Key::Space, t + 4.0);
  EXPECT_EQ(RunGame(g), ProgramEnd::Reason::SaveFailed);
  EXPECT_EQ((std::vector<int>{g.MapNo, g.PosX, g.PosY}), (std::vector<int>{5, 9, 7}));
  ASSERT_EQ(fx.host.boxes.size(), 1u);
  EXPECT_EQ(fx.host.boxes[0].text,
            "ゲームを記録できませんでした。前の記録はそのまま残っています。\n"
            "save.dat: the new file cannot be created (Read-only file system)");
  EXPECT_EQ(fx.world.readFile("save.dat"), saved);
  EXPECT_FALSE(std::filesystem::exists(fx.world.folder() / "save.dat.new"));
}

TEST(ReadOnlyFolder, ALeftoverIsNamedOnlyWhenSomethingIsThere) {
  for (bool leftover : {false, true}) {
    test::TestWorld w;
    if (leftover) w.writeFile("save.dat.new", "28,28,21");
    const std::string inTheWay = RemoveLeftover(w.folder() / "save.dat", ReadOnlyFileSystem());
    EXPECT_EQ(inTheWay, leftover ? "save.dat.new: this is in the way of saving the game and cannot be removed "
                                   "(Read-only file system); move it out of the game's folder"
                                 : "");
    EXPECT_EQ(std::filesystem::exists(w.folder() / "save.dat.new"), leftover);
  }
}

}  // namespace
}  // namespace veldara
