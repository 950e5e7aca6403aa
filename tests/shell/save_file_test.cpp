/*
 * Tests the saved game. StSave writes save.dat as 90 CRLF-ended lines of numbers, ReadSaveFile
 * reads them into a Game, and SaveFileText gives the text a game would be saved as. ReplaceFile
 * swaps a new file in through a temporary "save.dat.new". The tests give every saved value its own
 * number, so that a swap of two places shows. They make each replacement step fail or crash
 * through a callback and check that the old or the new file stays whole. They also check that a
 * failed save ends the program with a message, and that a temporary left beside save.dat is gone
 * after the next start.
 */
#include "shell/save_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include "game_fixture.h"
#include "shell/atomic_file.h"

namespace veldara {
namespace {

using test::GameFixture;

// Every value of the saved game different from its neighbours, so that two swapped places
// show, each inside its range; flag 70, which play never sets, holds the bottom of 16 bits.
int16_t OwnBomb(int k) { return int16_t(100 + k); }
// Flag 70 holds -32768, the bottom of 16 bits; every other flag takes test::OwnFlagValue.
int16_t OwnFlag(int i) { return int16_t(i == 70 ? -32768 : test::OwnFlagValue(i)); }
// Indices start at 1, as in the file's layout. TosCoin and SentouKaisu sit at and one below the
// top of the 16-bit range, so the edges are saved too.
void GiveEverySavedValueItsOwn(GameState& s) {
  s.TosHP = 31;
  s.TosMaxHP = 40;
  s.TosPow = 55;
  s.TosSpeed = 23;
  s.TosCoin = 32766;
  s.MapNo = 12;
  s.PosX = 15;
  s.PosY = 1;
  s.SentouKaisu = 32767;
  for (int k = 1; k <= 9; ++k) s.BombNum[k] = OwnBomb(k);
  for (int i = 1; i <= 80; ++i) s.IventFlag[i] = OwnFlag(i);
}

// The file as the layout of the saved game has it for those values: line 1 the heroine's
// nine values, lines 2 to 10 the bombs 1 to 9, lines 11 to 90 the flags 1 to 80.
std::string TheirSaveFile() {
  std::string want = "31,40,55,23,32766,12,15,1,32767\r\n";
  for (int k = 1; k <= 9; ++k) want += std::to_string(OwnBomb(k)) + "\r\n";
  for (int i = 1; i <= 80; ++i) want += std::to_string(OwnFlag(i)) + "\r\n";
  return want;
}

TEST(SavedGame, IsNinetyLinesOfPlainNumbersEndedByCrLf) {
  GameFixture fx;
  Game& g = fx.startFrom(0);
  g.BombNum[3] = -5;
  g.IventFlag[80] = 1;
  StSave(g);
  const std::string text = fx.world.readFile("save.dat");
  std::string want = "28,28,21,17,20,0,11,9,0\r\n0\r\n0\r\n-5\r\n";
  for (int k = 4; k <= 9; ++k) want += "0\r\n";
  for (int i = 1; i <= 79; ++i) want += "0\r\n";
  want += "1\r\n";
  EXPECT_EQ(text, want);
  // The count is 1 + 9 + 80 = 90 line ends, with no space anywhere.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 90);
  EXPECT_EQ(text.find(' '), std::string::npos);

  GiveEverySavedValueItsOwn(g);
  StSave(g);
  EXPECT_EQ(fx.world.readFile("save.dat"), TheirSaveFile());
}

TEST(SavedGame, ReadsEveryValueIntoItsPlace) {
  GameFixture fx;
  fx.world.write();
  // The world is written first, and then save.dat is replaced by the known text before the Game is
  // made, so the read sees only those values.
  fx.world.writeFile("save.dat", TheirSaveFile());
  fx.game = std::make_unique<Game>(fx.host, fx.world.folder(), 1);
  Game& h = *fx.game;
  ReadSaveFile(h);
  EXPECT_EQ((std::vector<int>{h.TosHP, h.TosMaxHP, h.TosPow, h.TosSpeed, h.TosCoin, h.MapNo, h.PosX, h.PosY,
                              h.SentouKaisu}),
            (std::vector<int>{31, 40, 55, 23, 32766, 12, 15, 1, 32767}));
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(h.BombNum[k], OwnBomb(k)) << "bomb " << k;
  for (int i = 1; i <= 80; ++i) EXPECT_EQ(h.IventFlag[i], OwnFlag(i)) << "flag " << i;
}

TEST(SavedGame, ReadsBackWhatWasWritten) {
  GameFixture fx;
  Game& g = fx.startFrom(0);
  GiveEverySavedValueItsOwn(g);
  StSave(g);
  GameFixture again;
  again.world.write();
  std::filesystem::copy_file(fx.world.folder() / "save.dat", again.world.folder() / "save.dat",
                             std::filesystem::copy_options::overwrite_existing);
  again.game = std::make_unique<Game>(again.host, again.world.folder(), 1);
  Game& h = *again.game;
  ReadSaveFile(h);
  // Comparing the saved texts checks every field at once: a value read into the wrong place would
  // change h's text.
  EXPECT_EQ(SaveFileText(h), SaveFileText(g));
}

TEST(SavedGame, ASaveBrokenAtAnyStepLeavesTheOldOrTheNewFileWhole) {
  const std::string oldText = "old\r\n", newText = std::string(5000, 'n');
  // For each step, the callback makes that one step fail, or with crash it throws as if the
  // process died there; every other step runs normally.
  for (ReplaceStep broken : {ReplaceStep::Create, ReplaceStep::Write, ReplaceStep::Flush, ReplaceStep::Close,
                             ReplaceStep::Rename, ReplaceStep::SyncFolder}) {
    for (bool crash : {false, true}) {
      test::TestWorld w;
      w.writeFile("save.dat", oldText);
      struct Crash {};
      std::string failed;
      try {
        failed = ReplaceFile(w.folder() / "save.dat", newText, [&](ReplaceStep s) {
          if (s == broken && crash) throw Crash{};
          // Returning true reports the step as failed, and ReplaceFile then returns a non-empty
          // message.
          return s == broken;
        });
      } catch (const Crash&) {
      }
      const std::string now = w.readFile("save.dat");
      // Only SyncFolder comes after the rename, so only a break there leaves the new text in
      // place; every earlier break must leave the old text.
      const bool renamed = broken == ReplaceStep::SyncFolder;
      EXPECT_EQ(now, renamed ? newText : oldText) << int(broken) << crash;
      if (!crash) {
        EXPECT_EQ(failed.empty(), renamed) << int(broken);
        if (!renamed) {
          // After a reported failure before the rename, the temporary must be gone. After a crash
          // it is not checked here.
          EXPECT_FALSE(std::filesystem::exists(w.folder() / "save.dat.new"));
        }
      }
    }
  }
}

TEST(SavedGame, AFailedSaveTellsThePlayerKeepsTheOldFileAndEndsTheProgram) {
  GameFixture fx;
  Game& g = fx.startFrom(0);
  const std::string before = fx.world.readFile("save.dat");
  // A folder at the temporary's name stops the new file from being created.
  std::filesystem::create_directory(fx.world.folder() / "save.dat.new");  // the new file cannot be made
  try {
    StSave(g);
    ADD_FAILURE() << "the program went on";
  } catch (const ProgramEnd& e) {
    EXPECT_EQ(e.reason, ProgramEnd::Reason::SaveFailed);
  }
  EXPECT_EQ(fx.world.readFile("save.dat"), before);
  ASSERT_EQ(fx.host.boxes.size(), 1u);
  EXPECT_NE(fx.host.boxes[0].text.find("save.dat"), std::string::npos);
  // Drawing is shut down before the program ends.
  EXPECT_FALSE(g.dd.started());
}

// EXPECT_EXIT runs the block in a child process. With RLIMIT_FSIZE at 0, a write past the limit
// would by default kill the process with SIGXFSZ. Instead, the test requires SaveOrTell to return
// false with the message. The boxes go to stderr so that the pattern can match the last line, and
// the child exits 0 only when the old file stays and no temporary is left.
TEST(SavedGame, ASaveOverTheFileSizeLimitFailsWithTheMessageInsteadOfASignal) {
  // In a process of its own, whose file size limit (ulimit -f) is 0.
  EXPECT_EXIT(
      {
        bool oldFileStays = false;
        {
          GameFixture fx;
          Game& g = fx.startFrom(0);
          const std::string before = fx.world.readFile("save.dat");
          rlimit usual{};
          ::getrlimit(RLIMIT_FSIZE, &usual);
          rlimit none = usual;
          none.rlim_cur = 0;
          ::setrlimit(RLIMIT_FSIZE, &none);
          const bool saved = SaveOrTell(g);
          ::setrlimit(RLIMIT_FSIZE, &usual);  // the test's own report is written to a file
          for (const auto& box : fx.host.boxes) std::fprintf(stderr, "%s\n", box.text.c_str());
          oldFileStays = !saved && fx.world.readFile("save.dat") == before &&
                         !std::filesystem::exists(fx.world.folder() / "save.dat.new");
        }
        std::exit(oldFileStays ? 0 : 1);
      },
      testing::ExitedWithCode(0), "\nsave.dat: the new file cannot be written \\(File too large\\)\n$");
}

TEST(SavedGame, ALinkAtTheNewFilesNameIsNotFollowed) {
  GameFixture fx;
  Game& g = fx.startFrom(0);
  g.TosCoin = 321;
  const std::filesystem::path target = fx.world.folder() / "elsewhere.txt";
  fx.world.writeFile("elsewhere.txt", "not the game's");
  // A link at the temporary's name points outside the game's files. The save must neither write
  // through it nor leave the link behind.
  std::filesystem::create_symlink(target, fx.world.folder() / "save.dat.new");
  StSave(g);
  EXPECT_EQ(fx.world.readFile("elsewhere.txt"), "not the game's");
  EXPECT_EQ(fx.world.readFile("save.dat"), SaveFileText(g));
  EXPECT_FALSE(std::filesystem::is_symlink(fx.world.folder() / "save.dat.new"));
  EXPECT_FALSE(std::filesystem::exists(fx.world.folder() / "save.dat.new"));
}

TEST(SavedGame, WhatACutOffSaveLeftBesideItIsGoneAfterTheNextStart) {
  // Both a half-written file and a link are tried. The link points at map0.dat, so the test can
  // check that only the link is removed and its target stays.
  for (bool link : {false, true}) {
    GameFixture fx;
    fx.world.write();
    const std::filesystem::path leftover = fx.world.folder() / "save.dat.new";
    if (link)
      std::filesystem::create_symlink(fx.world.folder() / "map0.dat", leftover);
    else
      fx.world.writeFile("save.dat.new", "28,28,21");  // half written when the game was killed
    fx.loadTitle();
    // symlink_status looks at the link itself, so a dangling or live link both count as still
    // there.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(leftover))) << link;
    EXPECT_TRUE(std::filesystem::exists(fx.world.folder() / "map0.dat"));
  }
}

}  // namespace
}  // namespace veldara
