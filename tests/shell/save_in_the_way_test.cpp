// A folder named save.dat.new, where a save writes the new file before it takes the place of
// save.dat: the player is told what is in the way, and the saved game stays as it was.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "program/run.h"
#include "shell/save_file.h"

namespace veldara {
namespace {

using test::GameFixture;

const char* const kInTheWay =
    "save.dat.new: this is in the way of saving the game and cannot be removed (Is a directory); move it out of "
    "the game's folder";

TEST(SaveInTheWay, AtTheStartItIsNamedBeforeThereIsAnyPlayToLose) {
  GameFixture fx;
  fx.world.saveAt(3, 4, 5);
  fx.world.write();
  const std::filesystem::path folder = fx.world.folder() / "save.dat.new";
  std::filesystem::create_directory(folder);
  fx.world.writeFile("save.dat.new/notes.txt", "the player's own");
  const std::string saved = fx.world.readFile("save.dat");
  fx.game = std::make_unique<Game>(fx.host, fx.world.folder(), 1);
  testing::internal::CaptureStderr();
  const ProgramEnd::Reason reason = RunGame(*fx.game);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(reason, ProgramEnd::Reason::StartupFailure);
  ASSERT_EQ(fx.host.boxes.size(), 1u);
  EXPECT_EQ(fx.host.boxes[0].text, std::string("ゲームを始められません。\n") + kInTheWay);
  EXPECT_EQ(err, std::string("veldara: ") + kInTheWay + "\n");
  EXPECT_EQ(fx.host.shows, 0) << "the title was shown";
  EXPECT_EQ(fx.world.readFile("save.dat"), saved);
  EXPECT_EQ(fx.world.readFile("save.dat.new/notes.txt"), "the player's own");
}

TEST(SaveInTheWay, PutThereDuringPlayItIsNamedAtTheSaveAndTheOldSaveStays) {
  GameFixture fx;
  fx.world.saveAt(3, 4, 5);
  Game& g = fx.startFrom(1);
  g.TosCoin = 999;
  const std::string saved = fx.world.readFile("save.dat");
  std::filesystem::create_directory(fx.world.folder() / "save.dat.new");
  EXPECT_FALSE(SaveOrTell(g));
  ASSERT_EQ(fx.host.boxes.size(), 1u);
  EXPECT_EQ(fx.host.boxes[0].text,
            std::string("ゲームを記録できませんでした。前の記録はそのまま残っています。\n") + kInTheWay);
  EXPECT_EQ(fx.world.readFile("save.dat"), saved);
  // Once it is moved away, the next save is made.
  std::filesystem::remove(fx.world.folder() / "save.dat.new");
  EXPECT_TRUE(SaveOrTell(g));
  EXPECT_EQ(fx.world.readFile("save.dat"), SaveFileText(g));
}

}  // namespace
}  // namespace veldara
