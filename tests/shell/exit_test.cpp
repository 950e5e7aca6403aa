/*
 * Tests how the program ends. Endmae and a failed save end it by throwing ProgramEnd. RunGame
 * catches each way of ending and returns its ProgramEnd::Reason. ExitStatus maps a reason to the
 * process's exit status. Each test schedules clicks, key taps and close requests on the headless
 * host's virtual clock before RunGame runs, since RunGame consumes them as the clock advances.
 * Afterwards it checks the reason, the message boxes, the beeps, the sound shutdown and whether
 * save.dat changed.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "program/run.h"
#include "shell/save_file.h"
#include "shell/shutdown.h"

namespace veldara {
namespace {

using plat::Key;
using test::GameFixture;

TEST(Exit, SaveAndQuitWritesTheGameAndEnds) {
  GameFixture fx;
  fx.world.writeSounds();
  Game& g = fx.startFrom(0);
  // This value is set so that comparing with SaveFileText shows the current game was written.
  g.TosCoin = 77;
  try {
    // If Endmae returns instead of throwing, the reason goes unchecked, but the file and shutdown
    // checks still run.
    Endmae(g);
  } catch (const ProgramEnd& e) {
    EXPECT_EQ(e.reason, ProgramEnd::Reason::Endmae);
  }
  EXPECT_EQ(fx.world.readFile("save.dat"), SaveFileText(g));
  // Ending stops drawing, frees the 21 sound buffers and terminates the sound module once.
  EXPECT_FALSE(g.dd.started());
  EXPECT_EQ(fx.host.headlessSound().frees, 21);
  EXPECT_EQ(fx.host.headlessSound().terminations, 1);
}

TEST(Exit, AFailedSaveFromTheFieldMenuEndsTheProgramWithAnErrorStatus) {
  GameFixture fx;
  Game& g = fx.make();
  const std::string before = fx.world.readFile("save.dat");
  auto [x, y] = GameFixture::buttonCentre(0);
  const double t = fx.host.now();
  fx.host.click(x, y, t + 0.5);
  // Through the opening story; once the game has started, a folder stands where the new file
  // would be made.
  fx.host.onIdle = [&, confirm = fx.linePlayer(nullptr)](plat::HeadlessHost& h) {
    std::filesystem::create_directory(fx.world.folder() / "save.dat.new");
    confirm(h);
  };
  fx.host.tap(Key::Esc, t + 10.0);    // the field menu opens on "話す"
  fx.host.tap(Key::Up, t + 10.5);     // up from the top line: "記録／終了"
  fx.host.tap(Key::Space, t + 11.0);
  // RunGame catches the ProgramEnd itself and returns its reason, unlike the direct Endmae call in
  // the first test.
  const ProgramEnd::Reason reason = RunGame(g);
  EXPECT_EQ(reason, ProgramEnd::Reason::SaveFailed);
  // A failed save must give a non-zero exit status, while save-and-quit and a window close give
  // zero.
  EXPECT_NE(ExitStatus(reason), 0);
  ASSERT_EQ(fx.host.boxes.size(), 1u);
  EXPECT_NE(fx.host.boxes[0].text.find("ゲームを記録できませんでした"), std::string::npos);
  EXPECT_EQ(fx.world.readFile("save.dat"), before);
  EXPECT_FALSE(g.dd.started());
  EXPECT_EQ(ExitStatus(ProgramEnd::Reason::Endmae), 0);
  EXPECT_EQ(ExitStatus(ProgramEnd::Reason::FormUnload), 0);
}

TEST(Exit, TheEndingsExitDoesNotSave) {
  GameFixture fx;
  Game& g = fx.startFrom(0);
  const std::string before = fx.world.readFile("save.dat");
  // With NoSave at 1, Endmae still ends the program but writes nothing.
  g.NoSave = 1;
  EXPECT_THROW(Endmae(g), ProgramEnd);
  EXPECT_EQ(fx.world.readFile("save.dat"), before);
}

TEST(Exit, ClosingTheWindowEndsWithoutSaving) {
  GameFixture fx;
  fx.world.writeSounds();
  Game& g = fx.make();
  const std::string before = fx.world.readFile("save.dat");
  auto [x, y] = GameFixture::buttonCentre(0);
  fx.host.click(x, y, fx.host.now() + 0.5);
  fx.confirmLines();  // through the opening story
  // The close comes 30 s later on the virtual clock, after the story lines are confirmed, so the
  // game is on the field when the window closes; nothing is saved.
  fx.host.requestClose(fx.host.now() + 30);
  EXPECT_EQ(RunGame(g), ProgramEnd::Reason::FormUnload);
  EXPECT_TRUE(g.form.Timer1.Enabled());  // the game was on the field
  EXPECT_EQ(fx.world.readFile("save.dat"), before);
  EXPECT_EQ(fx.host.headlessSound().frees, 21);
  EXPECT_EQ(fx.host.headlessSound().terminations, 1);
}

TEST(Exit, AClickOnTheGreyedContinueDoesNothing) {
  GameFixture fx;
  Game& g = fx.make();
  auto [x, y] = GameFixture::buttonCentre(1);
  // The click on the greyed button 1 is ignored. Only the close request ends the run, and the
  // display is never opened.
  fx.host.click(x, y, fx.host.now() + 0.5);
  fx.host.requestClose(fx.host.now() + 1);
  EXPECT_EQ(RunGame(g), ProgramEnd::Reason::FormUnload);
  EXPECT_TRUE(g.form.Command1(1).visible());
  EXPECT_FALSE(fx.host.displayOpen);
}

TEST(Exit, WhenDrawingCannotStartTheGameBeepsAndEndsWithoutSaving) {
  GameFixture fx;
  // The host fails display start-up at the named step. The box quotes that step, the program beeps
  // once, and save.dat stays as it was.
  fx.host.failDisplayAt = "Create Primary Surface";
  Game& g = fx.make();
  const std::string before = fx.world.readFile("save.dat");
  auto [x, y] = GameFixture::buttonCentre(0);
  fx.host.click(x, y, fx.host.now() + 0.5);
  EXPECT_EQ(RunGame(g), ProgramEnd::Reason::StartupFailure);
  ASSERT_EQ(fx.host.boxes.size(), 1u);
  EXPECT_EQ(fx.host.boxes[0].title, "VbDDraw.Dll");
  EXPECT_EQ(fx.host.boxes[0].text, "Error in Create Primary Surface");
  EXPECT_EQ(fx.host.beeps, 1);
  EXPECT_EQ(fx.world.readFile("save.dat"), before);
}

TEST(Exit, WithoutTheJoystickLibraryTheStartEndsBeforeTheTitle) {
  GameFixture fx;
  // The pad library fails to load, and its path shows up both on standard error and in the single
  // box. The window is never shown.
  fx.host.headlessPad().loadError = "/game/libpadlink.so: cannot open shared object file";
  Game& g = fx.make();
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunGame(g), ProgramEnd::Reason::StartupFailure);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("libpadlink.so"), std::string::npos);
  ASSERT_EQ(fx.host.boxes.size(), 1u);
  EXPECT_NE(fx.host.boxes[0].text.find("libpadlink.so"), std::string::npos);
  EXPECT_EQ(fx.host.shows, 0);
}

}  // namespace
}  // namespace veldara
